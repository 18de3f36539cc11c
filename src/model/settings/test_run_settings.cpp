/*
 * Reads the pace of the unattended runs from JSON. Every key is optional, and the initial values
 * in the struct stand for those left out.
 */
#include "model/settings/test_run_settings.h"

#include "engine/json/json_reader.h"

namespace corvane {

void TestRunSettings::Read(JsonFields& fields) {
    fields.Optional("numberToLoad", NumberToLoad);
    fields.Optional("secondsTestDelay", SecondsTestDelay);
    fields.Optional("secondsPerVehicle", SecondsPerVehicle);
    fields.Optional("isAutoStart", IsAutoStart);
    fields.Optional("remainOnItemDurationSeconds", RemainOnItemDurationSeconds);
}

}  // namespace corvane
