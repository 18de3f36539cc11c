// The pace of the runs that exercise the content unattended.
#pragma once

namespace corvane {

class JsonFields;

struct TestRunSettings {
    // The memory stress run.
    int NumberToLoad = 99;
    int SecondsTestDelay = 8;
    int SecondsPerVehicle = 4;
    bool IsAutoStart = false;

    // The vehicle carousel.
    float RemainOnItemDurationSeconds = 5;

    void Read(JsonFields& fields);
};

}  // namespace corvane
