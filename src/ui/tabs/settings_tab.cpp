/*
 * Writes the application's qualified version and the device's IMEI into a label on two lines,
 * once, when the label is built.
 */
#include "ui/tabs/settings_tab.h"

#include "core/context/corvane_application_context.h"
#include "core/device/device_info.h"
#include "core/services/service_locator.h"
#include "engine/text/format.h"

namespace corvane {

ApplicationVersionSetter::ApplicationVersionSetter(Control* parent, std::string name) : Label(parent, std::move(name)) {
    SetText(Format("Version: {0}\nIMEI: {1}", ServiceLocator::Get<CorvaneApplicationContext>().QualifiedVersion(),
                   DeviceInfo::Imei()));
}

}  // namespace corvane
