// Draws the running scene with an SDL renderer, and holds the pixels of the pictures that the scene uses.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/draw_list.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace qv {

class Scene;

class Renderer {
public:
    // `target` must outlive this object.
    explicit Renderer(SDL_Renderer* target);

    // The first half of drawFrame(): collects the frame, and loads the pixels that it lacks.
    void prepareFrame();
    // Presenting the frame is the caller's business.
    void drawFrame();
    // Of the last frame.
    int drawCalls() const { return static_cast<int>(list_.batches().size()); }
    std::size_t textureBytes() const;

private:
    struct Pixels {
        std::shared_ptr<SDL_Texture> texture;  // Null when the file cannot be decoded.
        bool opaque = false;
        std::uint64_t lastDrawn = 0;
    };

    void letGoOfUnused(Scene& scene);
    void loadMissing();
    void upload(const Texture& texture, SDL_Surface* surface, bool opaque);

    SDL_Renderer* target_;
    DrawList list_;
    std::unordered_map<const Texture*, Pixels> loaded_;
    std::unordered_map<const Texture*, std::shared_ptr<SDL_Surface>> sheets_;  // Those that frames are cut from.
    std::uint64_t sceneSerial_ = 0;
    std::uint64_t framesDrawn_ = 0;
};

// A renderer that draws into memory, for tests and tools.
class OffscreenRenderer {
public:
    explicit OffscreenRenderer(Size frameSize);

    Renderer& renderer() { return renderer_; }
    void drawFrame();
    // Of the frame drawn last. `pixelAt` gives 0xRRGGBB, and counts y up like the rest of the engine.
    std::uint32_t pixelAt(int x, int y) const;
    bool savePng(const std::string& path) const;

private:
    std::shared_ptr<SDL_Surface> surface_;
    std::shared_ptr<SDL_Renderer> target_;
    Renderer renderer_;
};

}  // namespace qv
