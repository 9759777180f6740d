#include "engine/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <thread>
#include <unordered_set>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/director.h"
#include "engine/files.h"
#include "engine/log.h"

namespace qv {
namespace {

constexpr std::uint32_t kAlphaBits = 0xff000000;
// A cut-out is quick to make again, so it goes when this many frames have not shown it.
constexpr std::uint64_t kCutOutLife = 45;

struct Decoded {
    const Texture* texture;
    bool isSheet = false;  // To be kept as it is in the file.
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

// SDL_image would widen a palette that has alpha to four bytes a pixel.
std::shared_ptr<SDL_Surface> readIndexed(const std::string& path) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&image, path.c_str())) return nullptr;
    image.format = PNG_FORMAT_RGBA_COLORMAP;
    const std::shared_ptr<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width), static_cast<int>(image.height), 8,
                                       SDL_PIXELFORMAT_INDEX8),
        SDL_FreeSurface);
    std::array<SDL_Color, 256> palette{};
    const bool read =
        surface && png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, palette.data());
    png_image_free(&image);
    if (!read) return nullptr;
    SDL_SetPaletteColors(surface->format->palette, palette.data(), 0, palette.size());
    return surface;
}

void decode(Decoded& picture) {
    if (picture.isSheet) {
        picture.surface = readIndexed(files::assetPath(picture.texture->file));
        return;
    }
    const std::shared_ptr<SDL_Surface> file(IMG_Load(files::assetPath(picture.texture->file).c_str()), SDL_FreeSurface);
    if (!file) return;
    picture.surface.reset(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
    if (picture.surface) picture.opaque = spreadEdgeColours(*picture.surface);
}

std::shared_ptr<SDL_Surface> cutOut(const Texture& texture, SDL_Surface* sheet) {
    if (!sheet) return nullptr;
    const std::shared_ptr<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, texture.width, texture.height, 32, SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    const SDL_Rect area{texture.cutX, texture.cutY, texture.width, texture.height};
    SDL_SetSurfaceBlendMode(sheet, SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(sheet, &area, surface.get(), nullptr) != 0) return nullptr;
    spreadEdgeColours(*surface);
    return surface;
}

// A new screen needs dozens of pictures at once, so they are decoded side by side.
void decodeAll(std::vector<Decoded>& pictures) {
    constexpr size_t kMostThreads = 4;
    std::sort(pictures.begin(), pictures.end(), [](const Decoded& a, const Decoded& b) {
        return a.texture->width * a.texture->height > b.texture->width * b.texture->height;
    });
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < pictures.size(); i = next++)
            decode(pictures[i]);
    };
    std::vector<std::jthread> threads;
    for (size_t i = 1; i < std::min(pictures.size(), kMostThreads); ++i)
        threads.emplace_back([&] {
            work();
            SDL_TLSCleanup();  // SDL frees what it keeps for a thread only on those that it started itself.
        });
    work();
}

}  // namespace

Renderer::Renderer(SDL_Renderer* target) : target_(target) {
    IMG_Init(IMG_INIT_PNG);  // Once, here, because it is not safe on several threads.
#ifdef __GLIBC__
    // Left to itself glibc learns to keep blocks the size of a picture, and the pixels of past screens never go back.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
#endif
}

void Renderer::prepareFrame() {
    director().draw(list_);
    if (Scene* scene = director().runningScene(); scene && scene->serial() != sceneSerial_) {
        sceneSerial_ = scene->serial();
        letGoOfUnused(*scene);
    }
    ++framesDrawn_;
    loadMissing();
    std::erase_if(loaded_, [&](const auto& entry) {
        return entry.first->cutFrom && framesDrawn_ - entry.second.lastDrawn > kCutOutLife;
    });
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
    scene.forEachInDrawingOrder([&](Node& node) {
        if (const Texture* texture = node.texture()) used.insert({texture, texture->cutFrom});
    });
    const auto isUnused = [&](const auto& entry) { return !used.contains(entry.first); };
    std::erase_if(loaded_, isUnused);
    std::erase_if(sheets_, isUnused);
}

void Renderer::loadMissing() {
    std::vector<Decoded> files;
    std::vector<const Texture*> cutOuts;
    for (const DrawList::Batch& batch : list_.batches()) {
        const Texture* sheet = batch.texture->cutFrom;
        const auto [entry, isNew] = loaded_.try_emplace(batch.texture);
        entry->second.lastDrawn = framesDrawn_;
        if (!isNew) continue;
        if (!sheet) {
            files.push_back({batch.texture});
            continue;
        }
        cutOuts.push_back(batch.texture);
        if (sheets_.try_emplace(sheet).second) files.push_back({.texture = sheet, .isSheet = true});
    }

    decodeAll(files);
    for (Decoded& file : files) {
        const std::shared_ptr<SDL_Surface> surface = std::move(file.surface);
        if (file.isSheet)
            sheets_[file.texture] = surface;
        else
            upload(*file.texture, surface.get(), file.opaque);
    }
    for (const Texture* texture : cutOuts)
        upload(*texture, cutOut(*texture, sheets_[texture->cutFrom].get()).get(), false);
}

void Renderer::upload(const Texture& texture, SDL_Surface* surface, bool opaque) {
    SDL_Texture* pixels =
        surface ? SDL_CreateTexture(target_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, surface->w, surface->h)
                : nullptr;
    if (!pixels) return reportMissingAsset(texture.file);
    SDL_UpdateTexture(pixels, nullptr, surface->pixels, surface->pitch);
    SDL_SetTextureScaleMode(pixels, SDL_ScaleModeLinear);
    loaded_[&texture] = {{pixels, SDL_DestroyTexture}, opaque, framesDrawn_};
}

std::size_t Renderer::textureBytes() const {
    std::size_t bytes = 0;
    for (const auto& [texture, pixels] : loaded_)
        if (pixels.texture) bytes += std::size_t{4} * texture->width * texture->height;
    for (const auto& [texture, sheet] : sheets_)
        if (sheet) bytes += static_cast<std::size_t>(sheet->pitch) * sheet->h;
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
