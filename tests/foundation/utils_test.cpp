/*
 * Checks the text formatting, name lookup and curve helpers in Utils, and the rule that derives a
 * panel kind from a panel's name. Most cases are tables of inputs and expected results, with the
 * input added to the failure message so that a broken row can be identified.
 */
#include "foundation/utils.hpp"

#include <gtest/gtest.h>

#include "foundation/game_helper.hpp"
#include "ui/panel_type.hpp"

namespace lt {
namespace {

TEST(UtilsTest, TimeFormats) {
    // Zero and negative times give an empty text. From an hour up the seconds are dropped and
    // whole days are left out: 90061 is one day, one hour, one minute and one second, and shows as
    // 1h 01m.
    const std::pair<int, const char*> full[] = {
        {0, ""},           {-5, ""},         {1, "1s"},         {59, "59s"},      {60, "01m 00s"},
        {3599, "59m 59s"}, {3600, "1h 00m"}, {86400, "0h 00m"}, {90061, "1h 01m"}};
    for (auto [s, want] : full) EXPECT_EQ(Utils::ToTimeFormat(s), want) << s;
    // Here zero is still shown and only negative times are empty. Hours keep counting past a day,
    // so 90000 seconds gives 25 hours.
    const std::pair<int, const char*> compact[] = {
        {-1, ""},          {0, "00:00"},        {3599, "59:59"},
        {3600, "1:00:00"}, {90000, "25:00:00"}, {61, "01:01"}};
    for (auto [s, want] : compact) EXPECT_EQ(Utils::ToTimeFormatCompact(s), want) << s;
}

TEST(UtilsTest, NumberFormats) {
    // Thousands are cut off, not rounded, so 1999 stays 1K.
    const std::pair<int, const char*> views[] = {
        {0, "0"}, {999, "999"}, {1000, "1K"}, {1999, "1K"}, {666666, "666K"}};
    for (auto [n, want] : views) EXPECT_EQ(Utils::ToViewCount(n), want) << n;
    const std::pair<int, const char*> grouped[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {-45000, "-45,000"}};
    for (auto [n, want] : grouped) EXPECT_EQ(Utils::ToFormatString(n), want) << n;
}

TEST(UtilsTest, NamesWrapByRankAndAreAbsentWithoutTheAsset) {
    Utils::SetNamesSource([] { return std::optional<std::string>(); });
    EXPECT_EQ(Utils::CurrentNamesList(), nullptr);
    EXPECT_EQ(Utils::GetNameByRank(3), "");
    std::string json = R"({"names":[)";
    // Builds the names n0 to n49, with a comma before every entry but the first. With 50 names,
    // rank 53 wraps to 3 and rank -1 to 49.
    for (int i = 0; i < 50; ++i) json += (i ? ",\"n" : "\"n") + std::to_string(i) + "\"";
    json += "]}";
    Utils::SetNamesSource([json] { return std::optional<std::string>(json); });
    ASSERT_NE(Utils::CurrentNamesList(), nullptr);
    EXPECT_EQ(Utils::GetNameByRank(3), "n3");
    EXPECT_EQ(Utils::GetNameByRank(53), "n3");
    EXPECT_EQ(Utils::GetNameByRank(-1), "n49") << "a negative rank stays inside the list";
    // The source is set through a static call and outlasts this test, so the local one is taken
    // out again.
    Utils::SetNamesSource(nullptr);
}

TEST(UtilsTest, SetCurveLinearMakesSegmentsStraight) {
    // Each key is time, value, in tangent, out tangent. The slopes between keys are (10 - 0) / 1 =
    // 10 and (4 - 10) / (3 - 1) = -3; the outer tangents, which border no segment, become 0.
    platform::AnimationCurve curve({{0, 0, 5, 5}, {1, 10, -3, 2}, {3, 4, 1, 1}});
    Utils::SetCurveLinear(curve);
    const auto& k = curve.keys();
    EXPECT_FLOAT_EQ(k[0].inTangent, 0);
    EXPECT_FLOAT_EQ(k[0].outTangent, 10);
    EXPECT_FLOAT_EQ(k[1].inTangent, 10);
    EXPECT_FLOAT_EQ(k[1].outTangent, -3);
    EXPECT_FLOAT_EQ(k[2].inTangent, -3);
    EXPECT_FLOAT_EQ(k[2].outTangent, 0);
    EXPECT_NEAR(curve.Evaluate(0.5f), 5.0f, 1e-4);
    EXPECT_NEAR(curve.Evaluate(2.0f), 7.0f, 1e-4);
}

TEST(PanelTypeTest, PanelKindFollowsTheNameRule) {
    // The match is case-sensitive, as popupsetting yields None, and Screen counts at the end of a
    // name as well as at the start.
    const std::pair<const char*, PanelType> cases[] = {
        {"PopupNotification", PanelType::Popup}, {"ScreenDemoShop", PanelType::Screen},
        {"MainScreen", PanelType::Screen},       {"NotiBar", PanelType::Notification},
        {"SdkPlaceHolder", PanelType::None},     {"popupsetting", PanelType::None}};
    for (auto [name, want] : cases) EXPECT_EQ(PanelTypeOf(name), want) << name;
    // Every panel value from 0 to 24 must have a name, and none of those names may be classed as a
    // notification.
    for (int v = 0; v <= 24; ++v) {
        auto name = UiPanelTypeName(static_cast<UiPanelType>(v));
        EXPECT_FALSE(name.empty()) << v;
        EXPECT_NE(PanelTypeOf(name), PanelType::Notification) << name;
    }
}

}  // namespace
}  // namespace lt
