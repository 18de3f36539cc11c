/*
 * Checks the localization keys made from enum values, both where values share a text and where a
 * number matches no enumerator.
 */
#include "model/localization/localization_keys.h"

#include <gmock/gmock.h>

#include "support/log_capture.h"

namespace corvane {
namespace {

using testing::EndsWith;

TEST(LocalizationKeys, SeveralValuesShareAText) {
    EXPECT_EQ(FirmwareUpdateStatusExtensions::ToLocalizedKey(FirmwareUpdateStatus::WaitingForReboot),
              "HeadsetFirmwareUpdateStatus/Rebooting");
    // The same phase has two texts: the general one tells starting from running, the one for the
    // control device does not.
    EXPECT_THAT(CalibrationPhaseExtensions::ToLocalizedState(CalibrationPhase::Starting),
                EndsWith("/CalibrationStarting"));
    EXPECT_THAT(CalibrationPhaseExtensions::ToLocalizedStateControlDevice(CalibrationPhase::Starting),
                EndsWith("/CalibrationRunning"));
}

TEST(LocalizationKeys, ANumberFromOutsideMakesNoKey) {
    const LogCapture log;
    EXPECT_EQ(MeshingModeExtensions::ToLocalizationKey(HeadsetMeshingMode(3)), "3");
    EXPECT_EQ(CalibrationPhaseExtensions::ToLocalizedStateControlDevice(CalibrationPhase(-1)), "-1");
    // Unlike the other two, this conversion gives an empty text for an unknown number, not the
    // number itself.
    EXPECT_EQ(FirmwareUpdateStatusExtensions::ToLocalizedKey(FirmwareUpdateStatus(12)), "");
    EXPECT_EQ(log.Count("Missing MeshingMode localization key: 3"), 1);
    EXPECT_EQ(log.Count("Missing CalibrationState localization key: -1"), 1);
}

}  // namespace
}  // namespace corvane
