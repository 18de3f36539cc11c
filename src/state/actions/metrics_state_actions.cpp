/*
 * Packs new usage figures into actions and writes them into the live metrics. A creator names just
 * the fields it is about and leaves the others at their defaults, so the kind of modification has
 * to tell Reduce which fields are real. Reduce copies those fields and no others, then marks the
 * metrics as changed. Figures are replaced as a whole and not added up, so the caller has to send
 * finished totals and complete lists.
 */
#include "state/actions/metrics_state_actions.h"

namespace corvane::MetricsStateActions {

Action SetAll(const MetricsState& state) {
    return {ModType::SetAll, state};
}

// Takes the new total and not an increment: with 4 stored, an action carrying 5 leaves 5, not 9.
Action SetAppStartCount(int count) {
    return {ModType::SetAppStartCount, {.AppStartCount = count}};
}

// The three figures travel together so that the average and the session lists change in one step.
// C++ requires designated initialisers in the order in which MetricsState declares the fields, so
// keep that order when adding one.
Action SetUsages(float averageDuration, const std::vector<DateTimeValue>& lastWeek,
                 const std::vector<DateTimeValue>& lastYear) {
    return {ModType::SetUsages,
            {.AverageUsageDuration = averageDuration, .SessionsLastWeek = lastWeek, .SessionsLastYear = lastYear}};
}

Action SetSelectedVehicleModels(const std::vector<KeyFloatValue>& shares) {
    return {ModType::SetSelectedVehicleModels, {.SelectedVehicleModels = shares}};
}

Action SetSelectedVehicleColors(const std::vector<WrappedKeyFloatValueList>& shares) {
    return {ModType::SetSelectedVehicleColors, {.SelectedVehicleColors = shares}};
}

Action SetSelectedVehicleRims(const std::vector<WrappedKeyFloatValueList>& shares) {
    return {ModType::SetSelectedVehicleRims, {.SelectedVehicleRims = shares}};
}

Action SetSelectedVehicleInteriorConfigurations(const std::vector<WrappedKeyFloatValueList>& shares) {
    return {ModType::SetSelectedVehicleInteriorConfigurations, {.SelectedVehicleInteriorConfigurations = shares}};
}

Action SetSelectedVehicleInteriorModifications(const std::vector<WrappedKeyFloatValueList>& shares) {
    return {ModType::SetSelectedVehicleInteriorModifications, {.SelectedVehicleInteriorModifications = shares}};
}

Action SetSelectedBackgroundMusic(const std::vector<KeyFloatValue>& shares) {
    return {ModType::SetSelectedBackgroundMusic, {.SelectedBackgroundMusic = shares}};
}

Action SetSelectedSkybox(const std::vector<KeyFloatValue>& shares) {
    return {ModType::SetSelectedSkybox, {.SelectedSkybox = shares}};
}

Action SetSelectedGround(const std::vector<KeyFloatValue>& shares) {
    return {ModType::SetSelectedGround, {.SelectedGround = shares}};
}

Action SetSelectedVirtualDisplay(const std::vector<KeyFloatValue>& shares) {
    return {ModType::SetSelectedVirtualDisplay, {.SelectedVirtualDisplay = shares}};
}

void Reduce(VeloraState& state, const Action& action) {
    MetricsState& live = state.MetricsState;
    const MetricsState& given = action.Payload;
    switch (action.Type) {
        // Overwrites all fields, including those the sender left at their defaults, so SetAll
        // needs a completely filled state.
        case ModType::SetAll: live = given; break;
        case ModType::SetAppStartCount: live.AppStartCount = given.AppStartCount; break;
        case ModType::SetUsages:
            live.AverageUsageDuration = given.AverageUsageDuration;
            live.SessionsLastWeek = given.SessionsLastWeek;
            live.SessionsLastYear = given.SessionsLastYear;
            break;
        // Copying single fields protects the rest. An action for the models holds default values
        // for the start count and the sessions, and assigning the whole payload here would wipe
        // the stored ones.
        case ModType::SetSelectedVehicleModels: live.SelectedVehicleModels = given.SelectedVehicleModels; break;
        case ModType::SetSelectedVehicleColors: live.SelectedVehicleColors = given.SelectedVehicleColors; break;
        case ModType::SetSelectedVehicleRims: live.SelectedVehicleRims = given.SelectedVehicleRims; break;
        case ModType::SetSelectedVehicleInteriorConfigurations:
            live.SelectedVehicleInteriorConfigurations = given.SelectedVehicleInteriorConfigurations;
            break;
        case ModType::SetSelectedVehicleInteriorModifications:
            live.SelectedVehicleInteriorModifications = given.SelectedVehicleInteriorModifications;
            break;
        case ModType::SetSelectedBackgroundMusic: live.SelectedBackgroundMusic = given.SelectedBackgroundMusic; break;
        case ModType::SetSelectedSkybox: live.SelectedSkybox = given.SelectedSkybox; break;
        case ModType::SetSelectedGround: live.SelectedGround = given.SelectedGround; break;
        case ModType::SetSelectedVirtualDisplay: live.SelectedVirtualDisplay = given.SelectedVirtualDisplay; break;
    }
    // Runs after every kind handled above, without comparing old and new values, so sending the
    // same figures again marks the metrics too.
    state.MarkChanged(live);
}

}  // namespace corvane::MetricsStateActions
