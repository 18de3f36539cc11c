/*
 * Connects a texture that the engine changes with the scene graph that Qt paints. SetTexture
 * subscribes to the texture's changes, TakePicture records its name, size and revision and asks
 * for a repaint, and Qt then calls updatePaintNode, which wraps what was recorded in a node. A
 * texture without pixels in memory is shared by its OpenGL name, and one with pixels is copied
 * into an image.
 */
#include "platform/window/render_texture_view.h"

#include <QQuickWindow>
#include <QSGSimpleTextureNode>

#include "engine/engine.h"
#include "platform/render/renderer.h"

namespace corvane {

void RenderTextureView::RegisterQmlType() {
    qmlRegisterType<RenderTextureView>("Corvane.Window", 1, 0, "RenderTextureView");
}

RenderTextureView::RenderTextureView(QQuickItem* parent) : QQuickItem(parent) {
    // Without this flag Qt Quick would not call updatePaintNode.
    setFlag(ItemHasContents);
}

void RenderTextureView::SetTexture(std::shared_ptr<RenderTexture> value) {
    if (value == texture) return;
    // This view may have paused the old texture while hidden, and nothing here would wake it after
    // the switch.
    if (texture && drivesTexture) texture->SetPaused(false);
    texture = std::move(value);
    // The callbacks below use the texture unchecked, so they rely on this ending the earlier
    // subscriptions when the new texture is null.
    const Lifetime lifetime = showing.Restart();
    if (texture) {
        texture->OnDrawn().Subscribe(lifetime, [this] { TakePicture(); });
        // No signal tells of an ancestor's scale, so this is looked at every frame.
        Engine::Current().On(FramePhase::Input).Subscribe(lifetime, [this] { DriveTexture(); });
        Engine::Current().On(FramePhase::Draw).Subscribe(lifetime, [this] {
            if (!texture->Pixels().empty() && texture->Revision() != pictureRevision) TakePicture();
        });
    }
    TakePicture();
}

void RenderTextureView::DriveTexture() {
    if (!drivesTexture) return;
    // Without a window the density is 0, which makes the size empty and pauses the texture.
    const qreal density = window() ? window()->devicePixelRatio() : 0;
    // The scene rectangle includes the ancestors' scales: an item of 400 by 300 in a parent scaled
    // by 0.5, at density 2, needs 400 by 300 pixels.
    const QSize pixels = (mapRectToScene(boundingRect()).size() * density).toSize();
    const bool isSeen = isVisible() && !pixels.isEmpty();
    texture->SetPaused(!isSeen);
    if (isSeen)
        texture->Resize(std::min(pixels.width(), Texture::MaxSize), std::min(pixels.height(), Texture::MaxSize));
}

// Sharing makes the renderer's context current, so it cannot wait until Qt paints.
void RenderTextureView::TakePicture() {
    auto* renderer = dynamic_cast<Renderer*>(RenderDevice::Current());
    pictureName = texture && texture->Pixels().empty() && renderer ? renderer->Share(*texture) : 0;
    if (texture) pictureSize = {texture->Width(), texture->Height()};
    if (texture) pictureRevision = texture->Revision();
    update();
}

QSGTexture* RenderTextureView::CreatePicture() const {
    if (pictureName) return QNativeInterface::QSGOpenGLTexture::fromNative(pictureName, window(), pictureSize);
    if (!texture || texture->Pixels().empty()) return nullptr;
    // This QImage only borrows the texture's memory; the copy below lets Qt upload the pixels
    // later, even if the texture has changed by then.
    const QImage pixels(texture->Pixels().data(), texture->Width(), texture->Height(),
                        QImage::Format_RGBA8888_Premultiplied);
    return window()->createTextureFromImage(pixels.copy(), QQuickWindow::TextureIsOpaque);
}

QSGNode* RenderTextureView::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    QSGTexture* picture = CreatePicture();
    if (!picture) {
        // Returning null makes Qt forget the old node, so it must be deleted here.
        delete oldNode;
        return nullptr;
    }
    auto* node = oldNode ? static_cast<QSGSimpleTextureNode*>(oldNode) : new QSGSimpleTextureNode;
    // Each call makes a new QSGTexture. Ownership, set first, has the node delete the one it
    // replaces.
    node->setOwnsTexture(true);
    node->setTexture(picture);
    node->setFiltering(QSGTexture::Linear);
    node->setRect(boundingRect());
    return node;
}

}  // namespace corvane
