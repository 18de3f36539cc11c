/*
 * Checks the archive and entry encryption code against the openssl, zip and unzip commands in both
 * directions, then against hostile paths, damaged entries and wrong keys. Tests build an archive
 * in a temporary folder, extract it into target, and compare the count of failed entries and the
 * files left on disk. An encrypted entry is a four-byte mark, a 16-byte vector and the ciphertext.
 */
#include <gmock/gmock.h>

#include "core/archives/zip_archive.h"
#include "core/archives/zip_utility.h"
#include "support/files.h"
#include "support/log_capture.h"

namespace corvane {
namespace {
namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The mixed case shows that FromHex takes both. It must stay above Key, which is built from it
// when the program starts.
const std::string KeyText = "000102030405060708090a0b0c0d0eFF";
const ContentKey Key = *ContentKey::FromHex(KeyText);

// Hands out the bytes in pieces no larger than the buffer, then 0 at the end: 10 bytes through a
// buffer of 7 give 7, 3, 0. It only views the bytes, so the caller's string must outlive the
// source.
ByteSource SourceOf(std::string_view bytes) {
    return [bytes](std::span<char> buffer) mutable {
        const size_t count = bytes.copy(buffer.data(), buffer.size());
        bytes.remove_prefix(count);
        return count;
    };
}

std::string Encrypted(std::string_view plain) {
    std::string entry;
    ContentEncryption::EncryptEntry(SourceOf(plain), [&](std::string_view bytes) { entry += bytes; }, Key);
    return entry;
}

// Longer than the copy buffer, and no whole number of blocks.
std::string Film() {
    std::string bytes(ZipUtility::BufferSize + 1001, '\0');
    // The values change with position, for example 13 at byte 13 and 9 at byte 260, so a lost or
    // swapped piece shows in a comparison.
    for (size_t i = 0; i < bytes.size(); i += 13) bytes[i] = static_cast<char>(i % 251);
    return bytes;
}

class ArchivesTest : public testing::Test {
protected:
    void Shell(const std::string& script) {
        // With -e and pipefail, a failing command or pipe stage fails the script. The assertion
        // leaves only this helper; the calling test goes on.
        PutFile(folder / "script", script);
        ASSERT_EQ(std::system(("cd '" + folder.Path().string() + "' && bash -eo pipefail script").c_str()), 0)
            << script;
    }

    // Encrypts the file "plain" with the openssl command, under a fixed vector so that a wrong key fails every time.
    std::string EncryptedByOpenssl(std::string_view plain, const std::string& key = KeyText) {
        PutFile(folder / "plain", plain);
        Shell("openssl enc -aes-128-cbc -K " + key + " -iv 30313233343536373839616263646566 -in plain -out cipher");
        // The vector written here as text must be the same 16 bytes that the command above is
        // given in hex.
        return "EZP20123456789abcdef" + ContentOf(folder / "cipher");
    }

    void WriteArchive(const std::vector<std::pair<std::string, std::string>>& entries) {
        ZipArchive writer(archive, ZipArchive::Mode::Create);
        for (int index = 0; const auto& [name, bytes] : entries) {
            // Input files are named by number, since entry names such as "../x" would themselves
            // lead out of the input folder.
            const fs::path file = folder / "input" / std::to_string(index++);
            PutFile(file, bytes);
            writer.Add(name, file, ZipArchive::Compression::Deflate);
        }
        writer.Commit();
    }

    std::vector<std::string> Extracted() {
        std::vector<std::string> files;
        // Starts one level above target, so a file that escaped into the parent is listed too, as
        // "../x". The iterator does not follow directory links, and its order is unspecified,
        // hence the sort.
        for (const auto& entry : fs::recursive_directory_iterator(target.parent_path())) {
            if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(target));
        }
        std::ranges::sort(files);
        return files;
    }

    LogCapture log;
    TempFolder folder;
    fs::path archive = folder / "content.zip";
    fs::path target = folder / "device/hosting";
};

TEST_F(ArchivesTest, ReadsWhatOpensslAndZipWrote) {
    PutFile(folder / "in/videos/film.mp4", EncryptedByOpenssl(Film()));
    // Empty text still encrypts to one block of padding. The capital extension must be recognised
    // as encrypted, and the result must replace the stale file.
    PutFile(folder / "in/CAR.BUNDLE", EncryptedByOpenssl(""));
    PutFile(folder / "in/meta/settings.json", "\xEF\xBB\xBF{}");
    Shell("cd in && zip -qr ../content.zip .");
    PutFile(target / "CAR.BUNDLE", "stale");

    EXPECT_EQ(ZipUtility::UnzipEncrypted(archive, target, Key), 0);
    EXPECT_THAT(Extracted(), ElementsAre("CAR.BUNDLE", "meta/settings.json", "videos/film.mp4"));
    EXPECT_TRUE(ContentOf(target / "videos/film.mp4") == Film());
    EXPECT_EQ(ContentOf(target / "CAR.BUNDLE"), "");
    EXPECT_TRUE(log.Contains(" MB, 3 files in "));
    // The entry is found by its file name alone, without "meta/", and the byte order mark is
    // dropped from the text.
    EXPECT_EQ(ZipUtility::ReadTextFromArchive(archive, "settings.json"), "{}");
}

TEST_F(ArchivesTest, UnzipAndOpensslReadWhatWeWrote) {
    PutFile(folder / "film.mp4", Film());
    PutFile(folder / "a.txt", "alpha");
    ZipUtility::ZipFiles(archive, {}, false);
    ZipUtility::UpdateZip(archive, {folder / "a.txt"}, "Texts");
    ZipUtility::AddEncryptedEntries(archive, {folder / "film.mp4"}, "Videos", Key);

    // The encrypted entry must be stored uncompressed. The vector is read from offset 4 and the
    // ciphertext from byte 21, as tail counts from one; the last line checks that no temporary
    // archive is left beside the real one.
    Shell(
        "unzip -q content.zip -d out; cmp a.txt out/Texts/a.txt; entry=out/Videos/film.mp4\n"
        "[[ $(head -c 4 $entry) == EZP2 && $(unzip -v content.zip Videos/film.mp4) == *Stored* ]]\n"
        "vector=$(od -An -tx1 -j4 -N16 $entry | tr -d ' ')\n"
        "tail -c +21 $entry | openssl enc -d -aes-128-cbc -iv $vector -K " +
        KeyText +
        " | cmp - film.mp4\n"
        "[[ $(echo content.zip*) == content.zip ]]");
    // Each encryption uses a new vector, so equal texts give different entries.
    EXPECT_NE(Encrypted("same"), Encrypted("same"));
    EXPECT_THROW(ZipUtility::ZipFiles(archive, {folder / "a.txt"}, false), std::runtime_error);
    EXPECT_THROW(ZipUtility::UpdateZip(folder / "none.zip", {}, ""), std::runtime_error);
}

TEST_F(ArchivesTest, NothingIsWrittenOutsideTheTargetFolder) {
    fs::create_directories(target);
    fs::create_directory_symlink("..", target / "link");
    // The first five must be refused: "../hosting-2" would pass a bare comparison of path
    // prefixes, and "link/through" leaves by way of the symlink. The sixth is valid, as "..ok" is
    // a name and not a step up.
    WriteArchive({{"../x", "1"},
                  {"a\\..\\..\\y", "2"},
                  {"../hosting-2/z", "3"},
                  {(folder / "device/absolute").string(), "4"},
                  {"link/through", "5"},
                  {"Videos\\..ok", Encrypted("fine")}});

    EXPECT_EQ(ZipUtility::UnzipEncrypted(archive, target, Key), 5);
    EXPECT_EQ(log.Count("during UnzipEncrypted archive"), 5);
    EXPECT_EQ(ContentOf(target / "Videos/..ok"), "fine");
    EXPECT_EQ(ZipUtility::Unzip(archive, target, false), 5);
    // A plain unzip has no key and would write the encrypted bytes, so "fine" shows that the
    // existing file was kept.
    EXPECT_EQ(ContentOf(target / "Videos/..ok"), "fine");
    EXPECT_THAT(Extracted(), ElementsAre("Videos/..ok"));
}

TEST_F(ArchivesTest, ABadEntryLeavesTheGoodFileAndNoPartialOne) {
    const std::string whole = EncryptedByOpenssl(std::string(100'000, 'x'));
    // Cutting 32 bytes removes two whole blocks, so the length still looks valid and the damage
    // appears only in the padding at the very end, after most of the text was decrypted.
    WriteArchive({{"cut.bundle", whole.substr(0, whole.size() - 32)},
                  {"foreign.bundle", EncryptedByOpenssl(std::string(100'000, 'x'), std::string(32, '7'))},
                  {"good.bundle", whole}});
    PutFile(target / "cut.bundle", "earlier");

    EXPECT_EQ(ZipUtility::UnzipEncrypted(archive, target, std::nullopt), 3);
    EXPECT_EQ(ZipUtility::UnzipEncrypted(archive, target, Key), 2);
    EXPECT_THAT(Extracted(), ElementsAre("cut.bundle", "good.bundle"));
    EXPECT_EQ(ContentOf(target / "cut.bundle"), "earlier");
}

TEST_F(ArchivesTest, AnEntryMustMatchItsDeclaredLengthAndChecksum) {
    WriteArchive({{"a.json", std::string(0x4040, ' ')}});
    const std::string intact = ContentOf(archive);
    const size_t directory = intact.find("PK\x01\x02");
    constexpr size_t Checksum = 16;
    constexpr size_t Length = 24;
    // Changes one byte in the central directory. Length 0x4040 becomes 0x3F40 or 0x4140, 256 less
    // or more, without a carry in either direction.
    for (const auto [offset, change] : {std::pair{Length + 1, -1}, {Length + 1, 1}, {Checksum, 1}}) {
        std::string forged = intact;
        forged[directory + offset] += change;
        PutFile(archive, forged);
        EXPECT_EQ(ZipUtility::UnzipEncrypted(archive, target, Key), 1);
        EXPECT_THROW(ZipUtility::ReadTextFromArchive(archive, "a.json"), InvalidDataException);
    }
    EXPECT_THAT(Extracted(), ElementsAre());
}

TEST_F(ArchivesTest, ReadingATextIsCappedAndToleratesWhatIsMissing) {
    WriteArchive({{"huge.json", std::string(ZipUtility::MaxTextSize + 1, ' ')}});
    EXPECT_THROW(ZipUtility::ReadTextFromArchive(archive, "huge.json"), InvalidDataException);
    EXPECT_EQ(ZipUtility::ReadTextFromArchive(archive, "HUGE.json"), "");
    EXPECT_EQ(ZipUtility::ReadTextFromArchive(folder / "none.zip", "a"), "");
    EXPECT_TRUE(log.Contains("'HUGE.json' not found in archive") && log.Contains("File not found '"));

    // A missing archive reads as empty text, but a file that exists and is no archive is an error.
    PutFile(archive, "no archive");
    EXPECT_THROW(std::ignore = ZipUtility::UnzipEncrypted(archive, target, Key), std::runtime_error);
}

TEST(ContentEncryption, NamesWhatIsWrongWithAnEntry) {
    const std::string entry = Encrypted("text");
    // The number is the declared length, which may differ from the bytes supplied. "text" encrypts
    // to 4 + 16 + 16 = 36 bytes, the smallest entry; 37 leaves a broken block, and 52 is a valid
    // length for which the source runs out.
    const std::tuple<std::string, size_t, const char*> cases[] = {
        {entry, 35, "Encrypted entry 'e' is too small"},
        {"X" + entry.substr(1), 36, "Invalid encrypted entry header for 'e'"},
        {entry + "x", 37, "Invalid ciphertext length for 'e'"},
        {entry + "x", 36, "Trailing data in encrypted entry 'e'"},
        {entry, 52, "Unexpected end"},
    };
    for (const auto& [bytes, length, message] : cases) {
        // Smaller than a cipher block, so blocks have to be put together from several reads.
        char buffer[7];
        EXPECT_THAT([&] { ContentEncryption::DecryptEntry(SourceOf(bytes), length, [](auto) {}, "e", buffer, Key); },
                    ThrowsMessage<InvalidDataException>(HasSubstr(message)));
    }
    // One digit too many, none, a letter that is not hex, and a sign, which common number parsers
    // would accept.
    for (const std::string& text : {KeyText + "0", std::string(), "0g" + KeyText.substr(2), "-1" + KeyText.substr(2)}) {
        EXPECT_FALSE(ContentKey::FromHex(text)) << text;
    }
}

}  // namespace
}  // namespace corvane
