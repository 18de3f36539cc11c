/*
 * Reads a language record, whose two fields are both required, and formats it in literal braces,
 * as in "{DE - Deutsch}".
 */
#include "model/localization/locale.h"

#include "engine/json/json_reader.h"
#include "engine/text/format.h"

namespace corvane {

std::string VeloraLocale::ToString() const {
    return Format("{{{0} - {1}}}", LocaleType, Title);
}

void VeloraLocale::Read(JsonFields& fields) {
    fields.Required("localeType", LocaleType);
    fields.Required("title", Title);
}

}  // namespace corvane
