/*
 * Checks the text side of the engine: formatting, console output, dates and the JSON reader. These
 * tests need no running engine; each compares a result with the exact text or value expected. Much
 * of the input is malformed or extreme, and it must give bounded output, an empty result or an
 * exception that names the fault. The JSON tests share one small record type, whose fields cover a
 * number range, a list, an enum and a file path.
 */
#include <gmock/gmock.h>

#include "engine/assets/asset.h"
#include "engine/log/engine_log.h"
#include "engine/text/format.h"
#include "engine/tweens/ease.h"

namespace corvane {
namespace {

TEST(Format, FillsPlaceholders) {
    // An enum value without a name is written as its number.
    EXPECT_EQ(Format("{1} {0} {1} {2} {3}", true, 0.1f, Ease::InSine, static_cast<Ease>(99)), "0.1 True 0.1 InSine 99");
    // Halves round away from zero: 2.5 becomes 3, where rounding to even would give 2.
    EXPECT_EQ(Format("{0:F0} {0:F2} {1:N0} {2:00.0} {3:0.##} {4:D3}", 2.5, -1234567, 5.26f, 1.5f, 7),
              "3 2.50 -1,234,567 05.3 1.5 007");
    // A positive width aligns right, a negative one left. When -0.01 rounds to zero it loses its
    // minus sign.
    EXPECT_EQ(Format("[{0,4}] [{0,-4}] [{1,6:0}] {2:F1}", "ab", 12.4, -0.01), "[  ab] [ab  ] [    12] 0.0");
    EXPECT_EQ(Format("{0:s} {0:HH:mm}", DateTime(2024, 2, 29, 7, 5, 9)), "2024-02-29T07:05:09 07:05");
}

TEST(Format, TakesOutsideTextAsData) {
    // Inserted text is not searched for placeholders again.
    EXPECT_EQ(Format("{0} {1}", "{1}", "x"), "{1} x");
    // Doubled braces become single ones; a lone brace, an unknown name, an index without an
    // argument and an unclosed placeholder stay as written.
    EXPECT_EQ(Format("{{0}} { {a} {7} {0", "x"), "{0} { {a} {7} {0");
    // Width and precision must be capped, or this short pattern would ask for billions of
    // characters.
    EXPECT_LT(Format("{0,2000000000:F2000000000}", 1).size(), 1000u);
}

// Text from a headset or the network in a message must not start a line of its own on the console.
TEST(EngineLog, KeepsEachMessageOnOneLineOfTheConsole) {
    testing::internal::CaptureStderr();
    EngineLog::Write(LogLevel::Info,
                     "<color=#FFFFFF>Info <b>(Networking)</b>: name a\n09:00:00 Forged\r\u2028x</color>");
    // The escape character is written out as text, while a tab passes unchanged.
    EngineLog::Write(LogLevel::Info, "plain\x1B[2J\tend");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Info (Networking): name a\\n09:00:00 Forged\\r\\u2028x\n"
              "plain\\x1B[2J\tend\n");
}

TEST(DateTime, SpansTheYearsOneTo9999) {
    EXPECT_EQ(DateTime().ToString("yyyy-MM-dd"), "0001-01-01");
    EXPECT_EQ(DateTime().DayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime::FromTicks(DateTime::MaxTicks).ToString(), "12/31/9999 23:59:59");
    // Ticks are units of 100 nanoseconds since the start of year 1.
    EXPECT_EQ(DateTime::FromUnixMillis(0).Ticks(), 621'355'968'000'000'000);
    // February 2023 has no 31st, so the day falls back to the month's last.
    EXPECT_EQ(DateTime(2024, 3, 31).AddMonths(-13), DateTime(2023, 2, 28));
    EXPECT_THROW(DateTime().AddDays(-1), std::out_of_range);
    // Must be refused before the conversion to ticks can overflow.
    EXPECT_THROW(DateTime::FromUnixMillis(INT64_MAX), std::out_of_range);
}

TEST(DateTime, ParsesOnlyRealDates) {
    constexpr auto Pattern = "yyyy;MM;dd;HH:mm:ss";
    EXPECT_EQ(DateTime::Parse("2024;02;29;23:59:01", Pattern), DateTime(2024, 2, 29, 23, 59, 1));
    // In turn: no leap year, an hour past 23, the wrong separators, a sign in place of a digit,
    // and nothing at all.
    for (const auto* text :
         {"2023;02;29;00:00:00", "2024;01;01;24:00:00", "2024-01-01-00:00:00", "2024;01;01;-0:00:00", ""}) {
        EXPECT_FALSE(DateTime::Parse(text, Pattern)) << text;
    }
}

struct Record {
    std::uint8_t Count = 0;
    std::vector<Color> Colors;
    Ease Curve = Ease::Linear;
    AssetFile Icon;

    void Read(JsonFields& fields) {
        // The limits come from the field's type: a std::uint8_t takes 0 to 255, so 256 is an error
        // and does not wrap to 0.
        fields.Required("count", Count);
        fields.Optional("colors", Colors);
        fields.Optional("curve", Curve);
        fields.Optional("icon", Icon);
    }
};

Record ReadRecord(std::string_view text) {
    return JsonDocument(text, {.Source = "a.json"}).Root().As<Record>();
}

TEST(JsonReader, ReadsARecord) {
    // In the hex form alpha comes last, so "#FF000000" is a fully transparent red. The array
    // without a fourth number gets alpha 1, and a null icon counts as left out.
    const auto record =
        ReadRecord(R"({"count": 3, "colors": ["#FF000000", [0, 1, 0]], "curve": "InBack", "icon": null})");
    EXPECT_EQ(record.Count, 3);
    EXPECT_THAT(record.Colors, testing::ElementsAre(Color{1, 0, 0, 0}, Color{0, 1, 0, 1}));
    EXPECT_EQ(record.Curve, Ease::InBack);
}

TEST(JsonReader, NamesTheFileAndFieldOfEveryFault) {
    const std::pair<std::string, std::string> cases[] = {
        {"{}", "a.json: count: is missing"},
        {R"({"count": 256})", "a.json: count: must lie between 0 and 255"},
        {R"({"count": 1, "colors": ["#000000", "red"]})", "a.json: colors[1]: must be a colour"},
        {R"({"count": 1, "curve": 2})", "a.json: curve: must be one of Linear, InSine"},
        {R"({"count": 1, "icon": "a/../../b"})", "a.json: icon: must stay inside the package"},
        {R"({"count": 1, "extra": 1})", "a.json: extra: is not a known field"},
        {R"({"token": "secret)", "a.json: is not valid JSON (parse error at line 1"},
        {std::string(100'000, '['), "a.json: is nested too deeply"},
    };
    for (const auto& [text, message] : cases) {
        using namespace testing;
        // The message must give the place of the fault without quoting the text around it.
        EXPECT_THAT([&] { ReadRecord(text); },
                    ThrowsMessage<JsonError>(AllOf(StartsWith(message), Not(HasSubstr("secret")))));
    }
}

}  // namespace
}  // namespace corvane
