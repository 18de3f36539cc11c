/*
 * Turns the calls of a trigger service into lines of text, kept in the order they came, so that a
 * test can compare a whole sequence at once and empty the list between steps.
 */
#pragma once

#include "engine/text/format.h"
#include "model/triggers/i_trigger_service.h"
#include "presentation/triggers/trigger_provider.h"

namespace corvane {

// A trigger service that only notes what the toggles report.
struct RecordedTriggers final : ITriggerService {
    void CallTrigger(const std::string& id) override { Reports.push_back(id + " called"); }
    void SetTriggerDuration(const std::string& id, float duration) override {
        // A whole number of seconds is written without decimals, as in "horn lasts 2".
        Reports.push_back(Format("{0} lasts {1}", id, duration));
    }
    void SetTriggerActive(const std::string& id, bool active) override {
        Reports.push_back(id + (active ? " on" : " off"));
    }
    void SetProvider(TriggerProvider&) override {}

    std::vector<std::string> Reports;
};

}  // namespace corvane
