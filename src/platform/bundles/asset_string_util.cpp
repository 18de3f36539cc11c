/*
 * Reduces authored text to plain lower-case names, by way of Qt's Unicode tables.
 */
#include "platform/bundles/asset_string_util.h"

#include <QString>

namespace corvane::AssetStringUtil {

std::string CleanFormat(std::string_view input) {
    QString text = QString::fromStdString(RemoveDiacritics(input));
    text.removeIf([](QChar unit) { return unit.isSpace(); });
    return text.toLower().toStdString();
}

std::string RemoveDiacritics(std::string_view text) {
    // Form D splits a letter from its marks, so "Ü" becomes "U" and a combining diaeresis, which
    // is then removed. A letter that has no such decomposition, like "ø", stays as it is. Form C
    // joins again what was split but not removed.
    QString decomposed = QString::fromUtf8(text).normalized(QString::NormalizationForm_D);
    decomposed.removeIf([](QChar unit) { return unit.category() == QChar::Mark_NonSpacing; });
    return decomposed.normalized(QString::NormalizationForm_C).toStdString();
}

std::string VehicleGroupName(std::string_view vehicleId) {
    return "vehicle-" + CleanFormat(vehicleId);
}

}  // namespace corvane::AssetStringUtil
