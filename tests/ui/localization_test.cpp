/*
 * Checks the authored texts themselves and the classes that load, resolve, format and store them.
 * The service tests write a small set of texts to a temporary folder, start the service on it,
 * choose a language by its index in the settings, and read the result from the service or a label.
 * The remaining tests need no service: they run the key dictionary, the text table and the rich
 * text parser over tables of cases.
 */
#include <regex>

#include "core/preferences/preference_key_constants.h"
#include "core/preferences/tessel.h"
#include "model/localization/key_reference_dictionary.h"
#include "ui/localization/localized_text_reference.h"
#include "ui/ui_fixture.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using enum VeloraLocaleType;

// Collects the first group of each match, so the pattern must have one. As a set, the result
// ignores order and repetition: a translation may move a placeholder or use it twice.
std::set<std::string> MatchesOf(const std::regex& pattern, const std::string& text) {
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), std::sregex_token_iterator()};
}

TEST(AuthoredTextsTest, EveryKeyIsThereOnceAndInEveryLanguageWithTheSamePlaceholders) {
    // Stands before the loading so that whatever this logs is caught too; the log must be empty at
    // the end.
    LogCapture log;
    const std::regex placeholder(R"((\{[^}]*\}))");
    for (const auto* texts : {"data/texts", "data/sample/texts"}) {
        for (const auto& store : fs::directory_iterator(SourceFolder() / texts)) {
            EXPECT_TRUE(ParseEnum<LocalizationStoreType>(store.path().filename().string())) << store.path();
            const auto resolver = TextLocalizationResolver::Load(store.path());
            // Keys are gathered from all languages, so that one lacking in a single language is
            // still checked there.
            std::set<std::string> keys;
            for (const auto& [locale, table] : resolver.LocalizationProviders()) {
                for (const auto& [key, text] : table.Entries()) keys.insert(key);
            }
            for (const auto& key : keys) {
                // English is the reference for the placeholders of the other languages.
                const auto placeholders = MatchesOf(placeholder, std::string(resolver.Resolve(EN, key)));
                for (const auto locale : {DE, EN, FR, IT, ES}) {
                    const std::string text(resolver.Resolve(locale, key));
                    EXPECT_NE(text, "") << key << " in " << EnumName(locale);
                    EXPECT_EQ(MatchesOf(placeholder, text), placeholders) << key << " in " << EnumName(locale);
                }
            }
        }
    }
    EXPECT_THAT(log.Lines(), testing::IsEmpty());
}

class LocalizationTest : public ShowTest {
protected:
    LocalizationTest() {
        PutFile(texts / "Generic/a.json", R"({
            "Hello": {"de": "Hallo", "en": "Hello"},
            "OnlyEnglish": {"de": "", "en": "English"},
            "Progress": {"de": "<b>{0}</b> geladen", "en": "Loaded <b>{0}</b>"},
            "Stray": {"en": "{0} } {"},
            "Lines": {"en": "One\\n  <color=#FF0000>two</color><br>three <img>"}})");
    }

    void StartService() {
        // The new service is built and provided before the old one is destroyed, so the provided
        // reference never points to a dead service. If the constructor throws, the old one stays
        // in place.
        auto started = std::make_unique<LocalizationService>(settings, texts.Path());
        Provide<LocalizationService>(*started);
        service = std::move(started);
        Frames();
    }

    void Choose(int index) {
        actions.RequestSetLocale(settings.Locales[index]);
        Frames();
    }

    TestDevice device;
    TempFolder texts;
    LocalizationSettings settings{
        {{DE, "Deutsch"}, {EN, "English"}}, {{LocalizationStoreType::Generic}}, {EN, "English"}};
    std::unique_ptr<LocalizationService> service;
};

TEST_F(LocalizationTest, FallsBackToTheDefaultLanguageAndThenToAMarker) {
    StartService();
    Choose(0);
    EXPECT_EQ(service->ResolveTextKey("Hello"), "Hallo");
    // The German text is there but empty, which counts as missing and leads to the default
    // language.
    EXPECT_EQ(service->ResolveTextKey("OnlyEnglish"), "English");
    EXPECT_EQ(service->ResolveTextKey("Nowhere"), "['Nowhere',DE]");
    EXPECT_EQ(log.Count("[DE,Nowhere] resolved to null"), 1);
    // The settings list only the Generic store, so any other store gives an empty text and a log
    // line, not a marker.
    EXPECT_EQ(service->ResolveTextKey("Hello", LocalizationStoreType::Misc), "");
    EXPECT_TRUE(log.Contains("Unable to find resolver for store with type: Misc."));
}

TEST_F(LocalizationTest, StartsInTheStoredLanguageIfThatIsOffered) {
    StartService();
    // Starting in the default language stores nothing; only a choice does.
    EXPECT_FALSE(Tessel::HasManagedPreference(PreferenceKeyConstants::Localization));
    Choose(0);
    StartService();
    EXPECT_EQ(service->ActiveLocale().Title, "Deutsch");

    // A language that is not offered and names that mean none all lead to the default.
    for (const auto* stored : {"FR", "None", "Klingon"}) {
        Tessel::SetString(PreferenceKeyConstants::Localization, stored);
        StartService();
        EXPECT_EQ(service->ActiveLocale().Title, "English") << stored;
    }
}

TEST_F(LocalizationTest, RefusesBadSettingsAndBadTexts) {
    PutFile(texts / "Generic/b.json", R"({"Key": {"xx": "?"}})");
    EXPECT_THROW(StartService(), JsonError);
    settings.LocalizationStores.clear();
    // The bad file is still there, so the different exception shows that the settings are checked
    // before the texts are read.
    EXPECT_THROW(StartService(), std::invalid_argument);
}

TEST_F(LocalizationTest, ALabelFollowsTheLanguageUntilItsKeyIsCleared) {
    // Created before the service, so the label has to pick up its text when the service starts.
    LocalizedTextReference label{nullptr, "label", "Hello"};
    StartService();
    EXPECT_EQ(label.Text(), "Hello");

    label.SetLocalizationKeyWithFormatting("Progress", "46");
    // An overriding text is shown as it is, with its placeholder unfilled, until the next change
    // of language puts the key's text back.
    label.OverrideText("Version {0}");
    EXPECT_EQ(label.Text(), "Version {0}");
    Choose(0);
    EXPECT_EQ(label.Text(), "46 geladen");

    label.OverrideText("Version 2");
    // Without a key there is nothing to resolve again, so the overriding text survives the change
    // of language.
    label.SetLocalizationKey("");
    Choose(1);
    EXPECT_EQ(label.Text(), "Version 2");

    label.SetLocalizationKey("Stray");
    // The argument 46 set with an earlier key still fills the new text, and the stray braces stay
    // as written.
    EXPECT_EQ(label.Text(), "46 } {");
    label.SetLocalizationKey("Lines");
    // The JSON holds a backslash and an n, which becomes a line break just as the br tag does. The
    // colour tag goes, but the unknown img tag stays as text.
    EXPECT_EQ(label.Text(), "One\n  two\nthree <img>");
    label.SetClearFormatting(true);
    // Each break with the spaces around it becomes a single space, and the text already shown
    // changes at once.
    EXPECT_EQ(label.Text(), "One two three <img>");
}

TEST(KeyReferenceDictionaryTest, KeepsARepeatedKeyUnderItsPositionInTheStoredList) {
    using Entries = std::vector<std::pair<std::string, int>>;
    const struct {
        std::vector<std::string> Stored;
        Entries Loaded;
        std::vector<std::string> Renamed;
    } cases[] = {
        {{"K", "A", "B", "K"}, {{"A", 1}, {"B", 2}, {"K", 0}, {"K-3", 3}}, {"K-3"}},
        {{"K", "K", "K"}, {{"K", 0}, {"K-1", 1}, {"K-2", 2}}, {"K-1", "K-2"}},
        {{"K", "K-2", "K"}, {{"K", 0}, {"K-2", 1}, {"K-2-2", 2}}, {"K-2-2"}},
    };
    for (const auto& [stored, loaded, renamed] : cases) {
        KeyReferenceDictionary<int> dictionary;
        // Each value is its position, which shows afterwards which entry got which key.
        for (int position = 0; const auto& key : stored) dictionary.List.push_back({key, position++});
        // The first entry keeps its key and a later one gets its zero-based position appended. In
        // the third case "K-2" is taken already, so the position is appended again, giving
        // "K-2-2". Entries are written back sorted by key.
        EXPECT_EQ(dictionary.OnAfterDeserialize(), renamed);
        dictionary.OnBeforeSerialize();
        Entries written;
        for (const auto& [key, position] : dictionary.List) written.emplace_back(key, position);
        EXPECT_EQ(written, loaded);
    }
}

TEST(LocalizationTextTableTest, SanitizingLeavesExactlyTheKeysOfTheKeyStore) {
    using Entries = std::map<std::string, std::string>;
    const struct {
        Entries Table;
        std::vector<std::string> KeyStore;
        Entries Sanitized;
        std::vector<std::string> Removed;
        std::vector<std::string> Added;
    } cases[] = {
        {{{"A", "a"}, {"B", "b"}}, {"A", "B"}, {{"A", "a"}, {"B", "b"}}, {}, {}},
        // An empty text is there already; only a lacking key gets one.
        {{{"A", ""}, {"Stray", "s"}}, {"A", "C"}, {{"A", ""}, {"C", ""}}, {"Stray"}, {"C"}},
        {{{"B", "b"}, {"Z", "z"}}, {}, {}, {"B", "Z"}, {}},
        {{}, {"Y", "X"}, {{"X", ""}, {"Y", ""}}, {}, {"X", "Y"}},
    };
    for (const auto& [entries, keys, sanitized, removed, added] : cases) {
        LocalizationTextTable table(EN);
        for (const auto& [key, text] : entries) table.AddKey(key, text);
        LocalizationKeyStore keyStore;
        for (const auto& key : keys) keyStore.AddKey(key);
        // Removed and added keys are reported in sorted order, whatever the order in the key
        // store; an empty key store empties the table.
        const auto changes = table.SanitizeKeys(keyStore);
        EXPECT_EQ(changes.Removed, removed);
        EXPECT_EQ(changes.Added, added);
        EXPECT_EQ(Entries(table.Entries().begin(), table.Entries().end()), sanitized);
    }

    LocalizationTextTable table(EN);
    table.AddKey("A", "a");
    EXPECT_TRUE(table.RemoveKey("A"));
    // The result tells whether the key was there, so a second removal is no error but gives false.
    EXPECT_FALSE(table.RemoveKey("A"));
}

TEST(RichTextTest, OnlyAuthoredTagsBecomeMarkup) {
    // The argument goes in after the parsing, so its tag stays text and its {1} is not taken for a
    // placeholder.
    const auto text = RichText::Parse("<color=#FF000080>{0}</color> <img src=x> &").WithArgument("<b>{1}");
    EXPECT_EQ(text.Plain, "<b>{1} <img src=x> &");
    // The authored colour ends with its alpha, 80, while Qt expects it in front: #FF000080 becomes
    // #80ff0000. All other text is escaped, so that Qt shows it literally.
    EXPECT_EQ(text.Markup, R"(<font color="#80ff0000">&lt;b&gt;{1}</font> &lt;img src=x&gt; &amp;)");
    // Neither the lone bracket nor the colour "x" counts as a tag, and text without one gets no
    // markup at all.
    EXPECT_EQ(RichText::Parse("a < b, <color=\"x\">").Markup, "");
}

}  // namespace
}  // namespace corvane
