// A window that shows what the main camera sees: on a desk, it stands in for a headset's lenses.
#pragma once

#include <memory>
#include <string>

#include "engine/lifetime/lifetime.h"

class QWindow;

namespace corvane {

class RenderTexture;
class WindowSystem;

class CameraWindow final : public LifetimeOwner {
public:
    // Its size at first.
    static constexpr int Width = 1024;
    static constexpr int Height = 640;

    CameraWindow(WindowSystem& windows, const std::string& title);
    ~CameraWindow() override;

private:
    void PrepareFrame();

    std::shared_ptr<RenderTexture> picture;
    std::unique_ptr<QWindow> window;
};

}  // namespace corvane
