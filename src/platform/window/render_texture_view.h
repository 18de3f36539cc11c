// The Qt Quick item that shows a render texture, stretched over its area. In QML, import Corvane.Window.
// The picture is what a camera drew into the texture, or the pixels that a video player gave it.
#pragma once

#include <QQuickItem>
#include <memory>

#include "engine/graphics/render_texture.h"

class QSGTexture;

Q_DECLARE_METATYPE(std::shared_ptr<corvane::RenderTexture>)

namespace corvane {

class RenderTextureView : public QQuickItem {
    Q_OBJECT
    // Holds a std::shared_ptr<RenderTexture>; anything else shows nothing.
    Q_PROPERTY(QVariant texture READ TextureValue WRITE SetTextureValue)
    // Keeps the texture as large as the item is on the screen, and paused while the item is hidden.
    Q_PROPERTY(bool drivesTexture MEMBER drivesTexture)

public:
    static void RegisterQmlType();

    explicit RenderTextureView(QQuickItem* parent = nullptr);

    void SetTexture(std::shared_ptr<RenderTexture> value);

private:
    QVariant TextureValue() const { return QVariant::fromValue(texture); }
    void SetTextureValue(const QVariant& value) { SetTexture(value.value<std::shared_ptr<RenderTexture>>()); }

    void DriveTexture();
    void TakePicture();
    QSGTexture* CreatePicture() const;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;

    std::shared_ptr<RenderTexture> texture;
    bool drivesTexture = false;
    unsigned pictureName = 0;
    QSize pictureSize;
    std::uint64_t pictureRevision = 0;
    LifetimeSource showing;
};

}  // namespace corvane
