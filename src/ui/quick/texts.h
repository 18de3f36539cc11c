// What the layouts know as `Texts`: the fixed texts in the active language, and the fitting of short labels.
#pragma once

#include <QObject>
#include <QVariantMap>

#include "engine/lifetime/lifetime.h"

namespace corvane {

class Texts final : public QObject {
    Q_OBJECT
    // A binding that reads this is evaluated again when the language changes.
    Q_PROPERTY(int revision MEMBER revision NOTIFY changed)

public:
    Texts();

    // The text of a key of the Generic store, without tags. Empty for an empty key.
    Q_INVOKABLE QString resolve(const QString& key) const;
    // {text, pixelSize} by the rules of TextAutoFormatter.
    Q_INVOKABLE QVariantMap fit(const QString& text, const QString& family, int weight, int pixelSize, qreal width,
                                int maxTextLineCount) const;

Q_SIGNALS:
    void changed();

private:
    int revision = 0;
    LifetimeSource following;
};

}  // namespace corvane
