/*
 * Checks the text report of the metrics, in which ids are replaced by the names that a domain
 * gives them, and the test for whether a vehicle has metrics at all.
 */
#include "state/sub_states/metrics_state.h"

#include <gmock/gmock.h>

#include "model/builders.h"

namespace corvane {
namespace {

using testing::HasSubstr;

TEST(MetricsState, ReportsByTheDomainsNames) {
    const MetricsState metrics{
        .SessionsLastYear = {{DateTime(2025, 5, 1), 3}, {DateTime(2025, 6, 1), 4}},
        .SelectedVehicleModels = {{"coupe", 100}},
        .SelectedVehicleColors = {{"coupe", {{"sport", {{"red", 75}, {"gone", 25}}}, {"gone", {}}}},
                                  {"van", {{"base", {}}}}},
        .SelectedVehicleRims = {{"wagon", {}}},
        .SelectedSkybox = {{"dusk", 60}, {"studio", 40}},
    };
    const std::string report = metrics.ToDomainString(*MakeDomain("halden", {MakeVehicle("coupe")}));

    EXPECT_THAT(
        report,
        HasSubstr("SessionsLastYear: [2025-05: 3, 2025-06: 4],\n\nSelectedVehicleModels: [\nVehicle coupe: 100%]"));
    // Unknown ids do not drop their entry: the colour "gone" keeps its 25% under an empty name,
    // the variant "gone" reads Default, and "van", absent from the domain, becomes an empty name
    // with an empty list.
    EXPECT_THAT(report, HasSubstr("[\nVehicle coupe: [\n\tSport:[\n\t\tred: 75%,\n\t\t: 25%]\n\tDefault:[]],\n: []]"));
    EXPECT_THAT(report, HasSubstr("SelectedSkybox: [\nDusk: 60%, \nStudio: 40%]"));
    // One listed variant is enough, even without colours. An empty entry is not.
    EXPECT_TRUE(metrics.AreVehicleMetricsAvailable("van"));
    EXPECT_FALSE(metrics.AreVehicleMetricsAvailable("wagon"));
}

}  // namespace
}  // namespace corvane
