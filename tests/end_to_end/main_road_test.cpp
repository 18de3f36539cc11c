// From the operator's tap to the pixels of every device.
#include <sanitizer/allocator_interface.h>

#include "end_to_end/harness/operator_screen_fixture.h"
#include "end_to_end/harness/pictures.h"
#include "engine/graphics/material.h"
#include "engine/scene/scene.h"
#include "engine/text/format.h"
#include "presentation/vehicle/vehicle_data_provider.h"
#include "presentation/viewer/headset_avatar.h"
#include "state/i_action_map.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {

using testing::IsEmpty;

// A car fills more of any view than the first share, and nothing else of its colour comes near the second.
constexpr float CarShare = 0.015f;
constexpr float NoCarShare = 0.004f;

struct Mean {
    float R = 0, B = 0;
};

// Whether a picture between the first and the last shows the paint on its way: where the car was blue at first and is
// red at last, both its red and its blue have gone some of the way, and not all of it. On a loaded machine the first
// frame of the change is a long one, and takes the paint some four fifths of the way at once.
bool FadesThrough(const std::vector<std::shared_ptr<Texture>>& pictures) {
    const Texture &first = *pictures.front(), &last = *pictures.back();
    std::vector<std::pair<int, int>> paint;
    for (int y = 0; y < first.Height(); y += 2) {
        for (int x = 0; x < first.Width(); x += 2) {
            if (IsBlue(first.Pixel(x, y)) && IsRed(last.Pixel(x, y))) paint.emplace_back(x, y);
        }
    }
    if (paint.size() < 100) return false;
    const auto meanOf = [&](const Texture& picture) {
        Mean mean;
        for (const auto [x, y] : paint) {
            mean.R += picture.Pixel(x, y).R;
            mean.B += picture.Pixel(x, y).B;
        }
        return Mean{mean.R / paint.size(), mean.B / paint.size()};
    };
    const Mean from = meanOf(first), to = meanOf(last);
    const auto isOnItsWay = [](float value, float start, float end) {
        const float done = (value - start) / (end - start);
        return done > 0.05f && done < 0.95f;
    };
    return std::ranges::any_of(pictures, [&](const auto& picture) {
        const Mean now = meanOf(*picture);
        return isOnItsWay(now.R, from.R, to.R) && isOnItsWay(now.B, from.B, to.B);
    });
}

class MainRoadTest : public OperatorScreenTest {
protected:
    [[nodiscard]] bool Sees(RunningApp& headset, const PixelTest& paint) {
        return Soon([&] { return PatchOf(*ViewOf(headset), paint).Share > CarShare; });
    }

    [[nodiscard]] bool TabletShows(const PixelTest& paint) {
        return Soon([&] { return PatchOf(*ViewerPicture(), paint).Share > CarShare; });
    }

    static std::vector<std::string> VehiclesOnTheTablet() {
        std::vector<std::string> ids;
        for (const auto* vehicle :
             Scene::Current().Root().GetComponentsInChildren<VehicleDataProvider>(Search::IncludeInactive)) {
            ids.push_back(vehicle->VehicleId());
        }
        return ids;
    }

    // What the headset shows, picture after picture, from just before the act until `isOver` holds, and one picture
    // more. The act reaches the headset in the tablet's frame that handles it. After that the pictures are asked for
    // one after the other and looked at only at the end, and the tablet runs a frame only once in a while, to stay
    // connected, so that the headset's clock moves on as little as it can from one picture to the next. A frame's
    // time moves on by a third of a second at most, however long a loaded machine took for it.
    std::vector<std::shared_ptr<Texture>> Film(RunningApp& headset, const std::function<void()>& act,
                                               const std::function<bool()>& isOver) {
        using std::chrono::steady_clock;
        const TempFolder folder;
        std::vector<std::filesystem::path> files;
        auto tabletsFrame = steady_clock::now();
        const auto take = [&] {
            headset.Command("screenshot", {{"path", files.emplace_back(folder / Format("{0}.png", files.size()))}});
            if (steady_clock::now() - tabletsFrame < 3s) return;
            app->Engine().RunFrame();
            tabletsFrame = steady_clock::now();
        };
        take();
        act();
        for (const auto end = steady_clock::now() + ScreenDriver::Patience; !isOver() && steady_clock::now() < end;)
            take();
        take();
        std::vector<std::shared_ptr<Texture>> pictures;
        for (const auto& file : files) {
            const std::string png = ContentOf(file);
            pictures.push_back(Texture::Decode(std::vector<std::uint8_t>(png.begin(), png.end())));
        }
        return pictures;
    }

    // Until the headset's next vehicle has come, dissolving in.
    static std::function<bool()> NextVehicleSpawnedOn(RunningApp& headset) {
        return [&headset, spawned = headset.CountInLog("Vehicle spawned")] {
            return headset.CountInLog("Vehicle spawned") > spawned;
        };
    }

    static const VeloraClientInfo& Headset() {
        return *OrinRedux::State().NetworkClientInfoListState.GetClient("headset-1");
    }
};

TEST_F(MainRoadTest, VehicleColorAndPlacementReachEveryDevice) {
    Start();
    const std::array headsets{ConnectAnchoredHeadset(1), ConnectAnchoredHeadset(2)};
    const auto allShow = [&](const PixelTest& paint) {
        return TabletShows(paint) && Sees(*headsets[0], paint) && Sees(*headsets[1], paint);
    };

    screen->Click("torvik/toggle");
    ASSERT_TRUE(allShow(IsGreen));
    screen->Run(2s);

    // The old car dissolves out and the new one in, on the headset's own pixels. A picture may take longer than the
    // dissolve, so the cars change places until pictures have caught both on their way.
    const std::pair<const char*, PixelTest> cars[]{{"solen", IsBlue}, {"torvik", IsGreen}};
    bool isBetween = false, isGoing = false, isComing = false;
    for (int films = 0; films < 15 && !(isBetween && isGoing && isComing && films % 2 == 1); ++films) {
        const auto& [next, paint] = cars[films % 2];
        const PixelTest& old = cars[1 - films % 2].second;
        auto pictures = Film(
            *headsets[0], [&] { screen->Click(next + std::string("/toggle")); }, NextVehicleSpawnedOn(*headsets[0]));
        ASSERT_TRUE(allShow(paint));
        pictures.push_back(StillViewOf(*headsets[0]));
        const auto &first = *pictures.front(), &last = *pictures.back();
        const auto partly = [&](const PixelTest& car, const Texture& whole) {
            return std::ranges::any_of(pictures, [&](const auto& picture) {
                const float share = PatchOf(*picture, car).Share, full = PatchOf(whole, car).Share;
                return share > 0.05f * full && share < 0.95f * full;
            });
        };
        isBetween |= std::ranges::any_of(pictures, [&](const auto& picture) {
            return Difference(*picture, first) > 0.01f && Difference(*picture, last) > 0.01f;
        });
        isGoing |= partly(old, first);
        isComing |= partly(paint, last);
    }
    EXPECT_TRUE(isBetween);
    EXPECT_TRUE(isGoing) << "the old car dissolves out";
    EXPECT_TRUE(isComing) << "the new car dissolves in";
    for (const auto* vehicle : {"kivi", "torvik", "solen"}) screen->Click(vehicle + std::string("/toggle"));
    ASSERT_TRUE(allShow(IsBlue));
    EXPECT_THAT(VehiclesOnTheTablet(), testing::ElementsAre("solen"));

    screen->Click("ColorsTabToggle");
    screen->Run(2s);
    // The paint fades from blue to red on the headset's pixels. It takes 1.5 s; each film lasts twice as long, and six
    // pictures at least, so that it reaches past the change however quickly the pictures come. A picture may take
    // longer than a good part of the fade, so the paint goes back to blue until pictures have caught it on its way.
    bool isFading = false;
    for (int films = 0; films < 5 && !isFading; ++films) {
        if (films > 0) {
            screen->Click("fjord-blue/colorToggle");
            ASSERT_TRUE(allShow(IsBlue));
            screen->Run(2s);
        }
        const auto paintChange = [pictures = 0, end = std::chrono::steady_clock::now() + 3s]() mutable {
            return ++pictures > 6 && std::chrono::steady_clock::now() > end;
        };
        auto fade = Film(*headsets[0], [&] { screen->Click("ember-red/colorToggle"); }, paintChange);
        ASSERT_TRUE(allShow(IsRed));
        fade.push_back(StillViewOf(*headsets[0]));
        isFading = FadesThrough(fade);
    }
    EXPECT_TRUE(isFading) << "the paint fades from blue to red";
    screen->Run(2s);
    const auto before = PatchOf(*ViewOf(*headsets[0]), IsRed);

    screen->Click("SettingsTabToggle");
    screen->Click("VehicleViewButton");
    for (int step = 0; step < 13; ++step) screen->Click("decreaseScaleButton");
    EXPECT_TRUE(Soon([&] { return PatchOf(*ViewOf(*headsets[0]), IsRed).Share < before.Share * 0.85f; }));
    const auto scaled = PatchOf(*ViewOf(*headsets[0]), IsRed);
    while (OrinRedux::State().VehicleState.OriginPosition.y < 0.2f) screen->Click("upOffsetButton");
    EXPECT_TRUE(Soon([&] { return PatchOf(*ViewOf(*headsets[0]), IsRed).Center.y < scaled.Center.y - 0.015f; }));

    screen->Click("ColorsTabToggle");
    screen->Click("VehiclePerspectiveViewButton");
    screen->Click("autoRotateToggle");
    EXPECT_TRUE(Soon([&] { return PatchOf(*ViewOf(*headsets[1]), IsRed).Share > scaled.Share * 1.1f; })) << "side on";

    EXPECT_THAT(log.Errors(), IsEmpty());
    for (const auto& headset : headsets) EXPECT_EQ(headset->CountInLog("Error ("), 0);

    const auto placement = OrinRedux::State().VehicleState;
    Start();
    EXPECT_EQ(OrinRedux::State().VehicleState.OriginPosition, placement.OriginPosition);
    EXPECT_EQ(OrinRedux::State().VehicleState.Scale, 90);
}

TEST_F(MainRoadTest, AFreshHeadsetShowsTheCarOnceCalibratedAndWhileTheTabletIsThere) {
    Start();
    screen->Click("solen/toggle");
    auto headset = floor.StartHeadset();
    screen->Click("SettingsTabToggle");
    screen->Click("HeadsetsViewButton");
    screen->Click("HeadsetsView/headset-1/autoConnectButton");
    ASSERT_TRUE(Soon([&] { return headset->CountInLog("Vehicle spawned") > 0; }));
    screen->Run(1s);
    EXPECT_LT(PatchOf(*ViewOf(*headset), IsBlue).Share, NoCarShare);

    screen->Click("HeadsetsView/headset-1/calibrationGroup");
    screen->Click("acceptButton");
    ASSERT_TRUE(Soon([] { return Headset().CalibrationPhase == CalibrationPhase::Success; }));
    headset->Command("standpoint");
    ASSERT_TRUE(Sees(*headset, IsBlue));

    headset.reset();
    headset = floor.StartHeadset();
    ASSERT_TRUE(Sees(*headset, IsBlue)) << "it finds its anchor again";

    Stop();
    EXPECT_TRUE(Eventually([&] { return PatchOf(*ViewOf(*headset), IsBlue).Share < NoCarShare; }));
    Start();
    screen->Click("solen/toggle");
    EXPECT_TRUE(Sees(*headset, IsBlue));
}

TEST_F(MainRoadTest, BasicTrackingNeedsNoCalibration) {
    PutFile(floor.Control() / "persistent/config.ini", "[Headset]\nTrackingMode=Basic\n");
    Start();
    screen->Click("solen/toggle");
    EXPECT_TRUE(Sees(*ConnectHeadset(), IsBlue));
}

TEST_F(MainRoadTest, TheViewerOffersItsFourViews) {
    Start();
    screen->Click("solen/toggle");
    const auto headset = ConnectAnchoredHeadset(1);
    ASSERT_TRUE(TabletShows(IsBlue));
    const auto& eye = ViewerCamera().Transform();

    const auto opening = eye.Position();
    screen->Drag("touchGesturesDetector", {0.3f, 0.4f}, {0.6f, 0.4f});
    EXPECT_GT(glm::distance(eye.Position(), opening), 2);
    EXPECT_TRUE(TabletShows(IsBlue));

    screen->Click("interiorViewToggle-driver");
    screen->Run(1.5s);
    EXPECT_LT(glm::length(eye.Position()), 1.6f);
    Screenshot("viewer-interior");

    const Vector3 place{4, 1.5f, 0};
    headset->Command("head", {{"position", {place.x, place.y, place.z}}, {"yaw", 270}, {"pitch", 10}});
    screen->Click("headsetViewToggle-headset-1");
    EXPECT_TRUE(Soon([&] { return glm::distance(eye.Position(), place) < 0.01f; }));
    EXPECT_LT(
        glm::distance(Scene::Current().Root().GetComponentInChildren<HeadsetAvatar>()->Transform().Position(), place),
        0.01f);
    EXPECT_TRUE(TabletShows(IsBlue));
    headset->Command("head", {{"yaw", 90}});
    EXPECT_TRUE(Soon([&] { return PatchOf(*ViewerPicture(), IsBlue).Share < NoCarShare; }));

    screen->Click("cinematicViewToggle");
    EXPECT_TRUE(TabletShows(IsBlue));
    const auto firstShot = eye.Position();
    EXPECT_TRUE(Soon([&] { return glm::distance(eye.Position(), firstShot) > 1; }));
    Screenshot("viewer-cinematic");
}

TEST_F(MainRoadTest, TwoHundredVehicleSwitchesLeaveNothingBehind) {
    Start();
    auto& actions = ServiceLocator::Get<IActionMap>();
    const auto show = [&](const std::string& id) {
        actions.RequestSetActiveVehicle(id);
        return screen->WaitUntil([&] { return VehiclesOnTheTablet() == std::vector{id}; });
    };
    // One vehicle more than the cache holds, so that they are also loaded and evicted all the time.
    const auto rounds = [&](int count) {
        for (int round = 0; round < count; ++round) {
            for (const auto* id : {"solen", "torvik", "strael", "fjarn", "kivi"}) ASSERT_TRUE(show(id));
        }
        screen->Run(2s);
    };

    rounds(2);
    // Drawing and waiting for two hundred dissolves would only make this slow.
    actions.RequestSetSpawnAnimationType(SpawnAnimationType::None);
    ViewerCamera().TargetTexture->Resize(64, 36);
    rounds(2);
    const auto materials = Material::All().size();
    const auto memory = __sanitizer_get_current_allocated_bytes();
    rounds(36);

    EXPECT_EQ(Material::All().size(), materials);
    EXPECT_LT(__sanitizer_get_current_allocated_bytes(), memory + (8 << 20));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

}  // namespace
}  // namespace corvane
