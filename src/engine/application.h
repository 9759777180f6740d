// The two ends between which the director stands: the game, and the platform that hosts it.
#pragma once

#include <optional>
#include <string>

#include "engine/geometry.h"

namespace qv {

// Bits for each channel of the drawing surface.
struct SurfaceAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
};

// What the game implements.
class Application {
public:
    virtual ~Application() = default;

    virtual SurfaceAttributes surfaceAttributes() const = 0;
    // Creates the view if there is none, and runs the first scene.
    virtual bool onLaunch() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
};

// What a platform implements.
class Host {
public:
    virtual ~Host() = default;

    // Returns the frame size, or nothing if no view can be had.
    virtual std::optional<Size> openView(const std::string& title, const SurfaceAttributes& attributes) = 0;
};

// A host with no window, for tests and tools.
class HeadlessHost : public Host {
public:
    explicit HeadlessHost(Size frameSize) : frameSize_(frameSize) {}
    std::optional<Size> openView(const std::string&, const SurfaceAttributes&) override { return frameSize_; }

private:
    Size frameSize_;
};

}  // namespace qv
