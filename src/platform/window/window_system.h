// What an application with windows needs before it opens one: Qt, a renderer whose textures Qt Quick can show, and the
// frame loop on Qt's event loop. Create it after the engine, and close the windows before it ends.
#pragma once

#include <chrono>
#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <string>

class QGuiApplication;
class QWindow;

namespace corvane {

class RenderTexture;
class Renderer;
class Texture;

class WindowSystem {
public:
    // Throws std::runtime_error when there is no display, or no OpenGL ES 3 on it.
    explicit WindowSystem(std::string applicationName);
    ~WindowSystem();

    // Runs frames at their proper rate until the condition holds or the last window is closed.
    void RunUntil(const std::function<bool()>& isOver);
    // When the frame after one that was due at `due` and began at `start` is due. The beat holds through a small delay,
    // so that frames keep their rate on average. A frame that began half a period late or more, as after Qt was busy
    // painting, starts the beat anew: catching up would run the next frame straight after it, a frame of next to no
    // time that shows nothing new.
    static std::chrono::steady_clock::time_point NextFrameDue(std::chrono::steady_clock::time_point due,
                                                              std::chrono::steady_clock::time_point start);

    // Fills a window of the surface type OpenGLSurface with the texture.
    void Present(const RenderTexture& texture, QWindow& window);
    // What the first visible Qt Quick window shows; null without one.
    static std::shared_ptr<Texture> GrabQuickWindow();
    // In pixels; zero without such a window.
    static glm::ivec2 QuickWindowSize();

private:
    class SharedContext;

    // Qt keeps pointers to these.
    std::string name;
    int argumentCount = 1;
    char* arguments[2] = {name.data(), nullptr};

    std::unique_ptr<QGuiApplication> application;
    SharedContext* context = nullptr;
    std::unique_ptr<Renderer> renderer;
};

}  // namespace corvane
