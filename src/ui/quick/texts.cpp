/*
 * Gives QML localized texts and fits labels to a width. A language change raises revision, which
 * makes the bindings that read it call resolve again. Fitting measures with Qt's own line breaking
 * and leaves the choice of size and the final line breaks to TextAutoFormatter.
 */
#include "ui/quick/texts.h"

#include <QFont>
#include <QTextLayout>

#include "core/services/service_locator.h"
#include "ui/localization/localization_service.h"
#include "ui/text/rich_text.h"
#include "ui/text/text_auto_formatter.h"

namespace corvane {
namespace {

std::vector<std::u32string> Wrap(const QString& text, const QFont& font, qreal width) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout layout(text, font);
    layout.setTextOption(option);

    std::vector<std::u32string> lines;
    layout.beginLayout();
    for (auto line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width decides how much text the line takes, so it must be set before the start and
        // length are read.
        line.setLineWidth(width);
        lines.push_back(text.mid(line.textStart(), line.textLength()).toStdU32String());
    }
    layout.endLayout();
    return lines;
}

}  // namespace

Texts::Texts() {
    ServiceLocator::Get<LocalizationService>().TextsChanged().Subscribe(following.Get(), [this] {
        ++revision;
        Q_EMIT changed();
    });
}

QString Texts::resolve(const QString& key) const {
    const auto* service = ServiceLocator::TryGet<LocalizationService>();
    if (!service || key.isEmpty()) return {};
    return QString::fromStdString(RichText::Parse(service->ResolveTextKey(key.toStdString())).Plain);
}

QVariantMap Texts::fit(const QString& text, const QString& family, int weight, int pixelSize, qreal width,
                       int maxTextLineCount) const {
    // Text that already has line breaks, or has no width to fit into, keeps its size and its
    // breaks.
    if (width <= 0 || text.contains('\n')) return {{"text", text}, {"pixelSize", pixelSize}};

    QFont font(family, -1, weight);
    font.setPixelSize(pixelSize);
    const auto lineCount = static_cast<int>(Wrap(text, font, width).size());
    font.setPixelSize(qRound(pixelSize * TextAutoFormatter::FontSizePercentage(lineCount, maxTextLineCount)));
    // Wrapped a second time, since the changed font size can move the line breaks that the first
    // pass counted.
    const auto reflowed = TextAutoFormatter::Reflow(Wrap(text, font, width));
    return {{"text", QString::fromStdU32String(reflowed)}, {"pixelSize", font.pixelSize()}};
}

}  // namespace corvane
