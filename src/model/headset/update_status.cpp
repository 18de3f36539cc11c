/*
 * Formats a firmware state as text, each value inside literal braces, which the doubled ones
 * produce.
 */
#include "model/headset/update_status.h"

#include "engine/text/format.h"

namespace corvane {

std::string FirmwareUpdateState::ToString() const {
    return Format("UpdateStatus: {{{0}}}, Progress: {{{1}}}", UpdateStatus, Progress);
}

}  // namespace corvane
