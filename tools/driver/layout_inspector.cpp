/*
 * Walks the visible items of a Qt window and gathers layout faults as lines of text. A context
 * goes down the tree by value, with the opacity so far, the clipping areas, the path of names and
 * the layer. Each text is checked on the way against its box, its clips and the window, and the
 * part that remains in sight is kept. Overlaps are looked for only after the walk, when all kept
 * texts are known. A walk serves one run, since its list of faults is moved out at the end.
 */
#include "driver/layout_inspector.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTextDocumentFragment>
#include <cmath>

#include "engine/text/format.h"

namespace corvane {
namespace {

// Rounding and antialiasing: less than this is no fault.
constexpr double Tolerance = 1;
// Lines of text may share their leading, not their letters.
constexpr double SharedLineShare = 0.25;
// Applies to the product of all opacities down to an item: 0.1 within 0.05 makes 0.005, and the
// item is skipped with everything in it.
constexpr double MinOpacity = 0.01;

// A clipping item's rectangle in the scene. An axis counts as scrolling only if there is more
// content than room along it.
struct Clip {
    QRectF Bounds;
    bool ScrollsX = false;
    bool ScrollsY = false;
    std::string Name;
};

struct Context {
    double Opacity = 1;
    // The branch an item belongs to. Only texts of the same layer are compared, so a dialog may
    // cover what lies in another one.
    const QQuickItem* Layer = nullptr;
    std::vector<Clip> Clips;
    std::string Path;
};

// Path holds the quoted text as well as the names, ready for a message. Seen is what clips and
// window leave of the drawn text.
struct ShownText {
    const QQuickItem* Item;
    const QQuickItem* Layer;
    std::string Path;
    QRectF Seen;
    double LineHeight;
};

// Whether one box reaches past another by more than the tolerance.
bool ReachesPast(const QRectF& inner, const QRectF& outer, bool horizontally) {
    return horizontally ? inner.left() < outer.left() - Tolerance || inner.right() > outer.right() + Tolerance
                        : inner.top() < outer.top() - Tolerance || inner.bottom() > outer.bottom() + Tolerance;
}

std::string TextOf(const QQuickItem& item) {
    // Any format but plain goes through the HTML reader, so tags do not show up in messages.
    // Simplifying turns text made of nothing but blanks into an empty one, which Inspect skips.
    const auto text = item.property("text").toString();
    const bool isPlain = item.property("textFormat").toInt() == Qt::PlainText;
    return (isPlain ? text : QTextDocumentFragment::fromHtml(text).toPlainText()).simplified().toStdString();
}

// Where the letters are, within the item: its alignment places the content in its box.
QRectF DrawnBounds(const QQuickItem& item) {
    const double width = item.property("contentWidth").toDouble();
    const double height = item.property("contentHeight").toDouble();
    const int horizontal = item.property("effectiveHorizontalAlignment").toInt();
    const int vertical = item.property("verticalAlignment").toInt();
    // Content wider than the item gives a negative offset: 120 pixels centred in 100 start at -10
    // and reach out 10 on both sides.
    const double x = (horizontal & Qt::AlignRight)     ? item.width() - width
                     : (horizontal & Qt::AlignHCenter) ? (item.width() - width) / 2
                                                       : 0;
    const double y = (vertical & Qt::AlignBottom)    ? item.height() - height
                     : (vertical & Qt::AlignVCenter) ? (item.height() - height) / 2
                                                     : 0;
    return item.mapRectToScene({x, y, width, height});
}

bool IsWithin(const QQuickItem& item, const QQuickItem& ancestor) {
    // Starts at the parent, so an item is not within itself.
    for (const auto* each = item.parentItem(); each; each = each->parentItem()) {
        if (each == &ancestor) return true;
    }
    return false;
}

class Walk {
public:
    explicit Walk(QQuickWindow& window)
        : window(window.contentItem()->mapRectToScene(window.contentItem()->boundingRect())) {}

    void Visit(const QQuickItem& item, Context context) {
        if (!item.isVisible()) return;
        // Qt gives each item only its own opacity, so that of its ancestors has to be multiplied
        // in.
        context.Opacity *= item.opacity();
        if (context.Opacity < MinOpacity) return;
        if (!item.objectName().isEmpty()) {
            context.Path += (context.Path.empty() ? "" : "/") + item.objectName().toStdString();
        }
        const auto bounds = item.mapRectToScene(item.boundingRect());
        if (item.clip()) {
            const bool isFlickable = item.inherits("QQuickFlickable");
            const auto scrolls = [&](const char* content, double size) {
                return isFlickable && item.property(content).toDouble() > size + Tolerance;
            };
            // Added before the item's own text is inspected, so an item that clips is also held
            // against its own edge.
            context.Clips.push_back(
                {bounds, scrolls("contentWidth", item.width()), scrolls("contentHeight", item.height()), context.Path});
        }
        if (item.inherits("QQuickText")) Inspect(item, context);
        if (item.inherits("QQuickMouseArea") && item.isEnabled()) InspectTarget(bounds, context);

        for (const auto* child : item.childItems()) {
            // A copy for each child, so that names and clips do not leak from one sibling to the
            // next.
            auto inner = context;
            // The root has no layer, so each of its children begins one. An item named "canvas"
            // splits further: each of its children becomes a layer of its own.
            if (item.objectName() == "canvas" || !context.Layer) inner.Layer = child;
            Visit(*child, inner);
        }
    }

    std::vector<std::string> Faults() {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            for (std::size_t j = i + 1; j < texts.size(); ++j) Compare(texts[i], texts[j]);
        }
        return std::move(faults);
    }

private:
    void Inspect(const QQuickItem& item, const Context& context) {
        const auto text = TextOf(item);
        if (text.empty()) return;
        const auto name = Format("'{0}' ({1})", text, context.Path);
        const auto box = item.mapRectToScene(item.boundingRect());
        const auto drawn = DrawnBounds(item);
        if (item.property("truncated").toBool()) faults.push_back(name + " is cut short");
        if (drawn.width() > box.width() + Tolerance) {
            faults.push_back(Format("{0} is {1:F0} px wider than its place", name, drawn.width() - box.width()));
        }
        // A single line may stand taller than its place: only its leading reaches past.
        const int lines = std::max(1, item.property("lineCount").toInt());
        if (lines > 1 && drawn.height() > box.height() + Tolerance) {
            faults.push_back(Format("{0} is {1:F0} px taller than its place", name, drawn.height() - box.height()));
        }

        // Inner clips first: what one of them hides, the next cannot cut.
        auto seen = drawn;
        for (const auto& clip : context.Clips | std::views::reverse) {
            // Text wholly outside a scrolling area is merely scrolled away: it is no fault and is
            // not compared with other texts. Outside a fixed area it is reported once, and the
            // checks that remain are skipped.
            if (!seen.intersects(clip.Bounds)) {
                if (clip.ScrollsX || clip.ScrollsY) return;
                faults.push_back(Format("{0} is hidden by {1}", name, clip.Name));
                return;
            }
            // What reaches past a scrolling area's edge is brought in by scrolling.
            const bool isCut = (ReachesPast(seen, clip.Bounds, true) && !clip.ScrollsX) ||
                               (ReachesPast(seen, clip.Bounds, false) && !clip.ScrollsY);
            if (isCut) faults.push_back(Format("{0} is cut off by {1}", name, clip.Name));
            seen = seen.intersected(clip.Bounds);
        }
        // The clips have already trimmed the text, so an overhang they hide is not reported a
        // second time.
        if (ReachesPast(seen, window, true) || ReachesPast(seen, window, false)) {
            faults.push_back(name + " runs off the screen");
        }
        seen = seen.intersected(window);
        // The height is that of an average line: 60 pixels over 3 lines give 20.
        if (!seen.isEmpty()) texts.push_back({&item, context.Layer, name, seen, drawn.height() / lines});
    }

    void InspectTarget(const QRectF& bounds, const Context& context) {
        // Half the tolerance, so with a minimum of 48 a side of 47.5 pixels still passes.
        if (bounds.width() >= LayoutInspector::MinTargetPixels - Tolerance / 2 &&
            bounds.height() >= LayoutInspector::MinTargetPixels - Tolerance / 2)
            return;
        faults.push_back(Format("the target {0} is only {1:F0} x {2:F0} px", context.Path.empty() ? "?" : context.Path,
                                bounds.width(), bounds.height()));
    }

    void Compare(const ShownText& first, const ShownText& second) {
        if (first.Layer != second.Layer || IsWithin(*first.Item, *second.Item) || IsWithin(*second.Item, *first.Item))
            return;
        const auto shared = first.Seen.intersected(second.Seen);
        // For lines of 20 and 40 pixels, 5 pixels of shared height are accepted. For very small
        // lines the tolerance is the larger bound and takes over.
        const double leading = SharedLineShare * std::min(first.LineHeight, second.LineHeight);
        if (shared.width() > Tolerance && shared.height() > std::max(Tolerance, leading)) {
            faults.push_back(Format("{0} lies over {1}", first.Path, second.Path));
        }
    }

    QRectF window;
    std::vector<ShownText> texts;
    std::vector<std::string> faults;
};

}  // namespace

std::vector<std::string> LayoutInspector::Faults() const {
    // A new walk for each call, so faults from an earlier look are not repeated.
    Walk walk(window);
    walk.Visit(*window.contentItem(), {});
    return walk.Faults();
}

}  // namespace corvane
