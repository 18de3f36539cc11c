// Small vehicles and domains for tests. Names follow from ids: the colour "red" is called "Colors/red".
#pragma once

#include "model/domain/domain_settings.h"

namespace corvane {

VehicleExteriorMaterial MakeColor(const std::string& id, Color baseColor = Color::White(),
                                  const std::string& type = "Solid");

TriggerInfo MakeTrigger(const std::string& id, TriggerInfo::Type type = TriggerInfo::Type::Toggle, int groupIndex = 0);

// Has the variants "base" and "sport", the colours "white", "red" and "blue", and the triggers "door" (toggle),
// "horn" (callback), and "rims-a" and "rims-b" (a cycle group, whose first is active).
VehicleSettings MakeVehicle(const std::string& id);

// Has the skies "studio" (the default) and "dusk", the ground "stage", the virtual display "poster", the music
// "calm" (the default) and "drive", and both illuminations. None of them has files.
BaseDomainSettings MakeBaseDomain();

std::shared_ptr<const DomainSettings> MakeDomain(const std::string& id,
                                                 const std::vector<VehicleSettings>& vehicles = {},
                                                 BaseDomainSettings base = MakeBaseDomain());

template <class T>
SharedList<T> Share(const std::vector<T>& records) {
    SharedList<T> shared;
    for (const T& record : records) shared.push_back(std::make_shared<const T>(record));
    return shared;
}

}  // namespace corvane
