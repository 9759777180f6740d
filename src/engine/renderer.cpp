#include "engine/renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <unordered_set>

#include "engine/director.h"
#include "engine/files.h"
#include "engine/log.h"

namespace qv {
namespace {

constexpr std::uint32_t kAlphaBits = 0xff000000;

struct Decoded {
    const Texture* texture;
    std::shared_ptr<SDL_Surface> surface;
    bool opaque = false;
};

// Filtering mixes a visible texel with its clear neighbours, whose colour is usually black. This gives those
// neighbours the visible texel's colour instead. Returns whether the picture is opaque all over.
bool spreadEdgeColours(SDL_Surface& surface) {
    const int stride = surface.pitch / 4;
    auto* const pixels = static_cast<std::uint32_t*>(surface.pixels);
    std::uint32_t commonBits = kAlphaBits;
    for (int y = 0; y < surface.h; ++y) {
        std::uint32_t* row = pixels + y * stride;
        const std::uint32_t* above = y > 0 ? row - stride : row;
        const std::uint32_t* below = y + 1 < surface.h ? row + stride : row;
        for (int x = 0; x < surface.w; ++x) {
            commonBits &= row[x];
            if (row[x] & kAlphaBits) continue;
            const int left = std::max(x - 1, 0);
            const int right = std::min(x + 1, surface.w - 1);
            // Alpha is the top byte, so the largest value is the most solid neighbour.
            std::uint32_t best = std::max({row[left], row[right], above[x], below[x]});
            if (!(best & kAlphaBits)) best = std::max({above[left], above[right], below[left], below[right]});
            if (best & kAlphaBits) row[x] = best & ~kAlphaBits;
        }
    }
    return commonBits == kAlphaBits;
}

void decode(Decoded& picture) {
    const std::shared_ptr<SDL_Surface> file(IMG_Load(files::assetPath(picture.texture->file).c_str()), SDL_FreeSurface);
    if (!file) return;
    picture.surface.reset(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
    if (picture.surface) picture.opaque = spreadEdgeColours(*picture.surface);
}

// A new screen needs dozens of pictures at once, so they are decoded side by side.
void decodeAll(std::vector<Decoded>& pictures) {
    constexpr size_t kMostThreads = 4;
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < pictures.size(); i = next++)
            decode(pictures[i]);
    };
    std::vector<std::jthread> threads;
    for (size_t i = 1; i < std::min(pictures.size(), kMostThreads); ++i)
        threads.emplace_back(work);
    work();
}

}  // namespace

Renderer::Renderer(SDL_Renderer* target) : target_(target) {
    IMG_Init(IMG_INIT_PNG);  // Once, here, because it is not safe on several threads.
}

void Renderer::prepareFrame() {
    director().draw(list_);
    if (Scene* scene = director().runningScene(); scene && scene->serial() != sceneSerial_) {
        sceneSerial_ = scene->serial();
        letGoOfUnused(*scene);
    }
    loadMissing();
}

void Renderer::drawFrame() {
    prepareFrame();
    SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
    SDL_RenderClear(target_);
    for (const DrawList::Batch& batch : list_.batches()) {
        const Pixels& pixels = loaded_[batch.texture];
        if (!pixels.texture) continue;
        const bool blended = batch.translucent || !pixels.opaque;
        SDL_SetTextureBlendMode(pixels.texture.get(), blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        static_assert(sizeof(DrawList::Vertex) == sizeof(SDL_Vertex));
        SDL_RenderGeometry(target_, pixels.texture.get(), reinterpret_cast<const SDL_Vertex*>(batch.vertices.data()),
                           static_cast<int>(batch.vertices.size()), nullptr, 0);
    }
}

void Renderer::letGoOfUnused(Scene& scene) {
    std::unordered_set<const Texture*> used;
    scene.forEachInDrawingOrder([&](Node& node) { used.insert(node.texture()); });
    std::erase_if(loaded_, [&](const auto& entry) { return !used.contains(entry.first); });
}

void Renderer::loadMissing() {
    std::vector<Decoded> missing;
    for (const DrawList::Batch& batch : list_.batches())
        if (loaded_.try_emplace(batch.texture).second) missing.push_back({batch.texture});
    if (missing.empty()) return;

    std::sort(missing.begin(), missing.end(), [](const Decoded& a, const Decoded& b) {
        return a.texture->width * a.texture->height > b.texture->width * b.texture->height;
    });
    decodeAll(missing);
    for (Decoded& picture : missing) {
        const std::shared_ptr<SDL_Surface> surface = std::move(picture.surface);
        SDL_Texture* texture = surface ? SDL_CreateTexture(target_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                                           surface->w, surface->h)
                                       : nullptr;
        if (!texture) {
            reportMissingAsset(picture.texture->file);
            continue;
        }
        SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        loaded_[picture.texture] = {{texture, SDL_DestroyTexture}, picture.opaque};
    }
}

std::size_t Renderer::textureBytes() const {
    std::size_t bytes = 0;
    for (const auto& [texture, pixels] : loaded_)
        if (pixels.texture) bytes += std::size_t{4} * texture->width * texture->height;
    return bytes;
}

OffscreenRenderer::OffscreenRenderer(Size frameSize)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(frameSize.width), static_cast<int>(frameSize.height),
                                              32, SDL_PIXELFORMAT_RGB888),
               SDL_FreeSurface),
      target_(SDL_CreateSoftwareRenderer(surface_.get()), SDL_DestroyRenderer),
      renderer_(target_.get()) {}

void OffscreenRenderer::drawFrame() {
    renderer_.drawFrame();
    SDL_RenderFlush(target_.get());
}

std::uint32_t OffscreenRenderer::pixelAt(int x, int y) const {
    const auto* pixels = static_cast<const std::uint32_t*>(surface_->pixels);
    return pixels[(surface_->h - 1 - y) * (surface_->pitch / 4) + x] & ~kAlphaBits;
}

bool OffscreenRenderer::savePng(const std::string& path) const {
    return IMG_SavePNG(surface_.get(), path.c_str()) == 0;
}

}  // namespace qv
