// The recovery folder's files: their names, the text file beside each state, the listing at
// start-up and what each entry's standing is.
#include "recovery/recovery_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "estimate/estimate_formats.h"
#include "estimate/password.h"
#include "materials/dbase_formats.h"
#include "support/fake_system.h"
#include "support/temp_dir.h"

namespace korva {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Checks the recovery folder's functions from names to message texts, mostly on real files in a
// temporary directory. SampleInfo, EstimateBytes and DbaseBytes make the contents, Leave writes
// them as a pair of state and text file, and List reads the folder back as entries. Whether a
// recovery is offered is then decided from the entry's information, the document's modification
// time and a fake list of running processes.
RecoveryInfo SampleInfo(RecoveryKind kind = RecoveryKind::kEstimate) {
  RecoveryInfo info;
  info.kind = kind;
  info.documentPath = "/home/est/JOB.EST";
  info.saved = true;
  // The time is 1798034709 seconds after the epoch: 20810 days of 86400 seconds, plus 50709
  // seconds for 14:05:09. The odd nanoseconds show up any rounding when the text file is read
  // back.
  info.changed =
      std::chrono::sys_days{std::chrono::year{2026} / 12 / 23} + 14h + 5min + 9s + 123456789ns;
  info.processId = 31337;
  return info;
}

// The description makes the bytes of one test file differ from another's; the verifier is the
// password record of a protected estimate.
std::string EstimateBytes(const std::string& description, const std::string& verifier = "") {
  JobDetails job;
  job.jobTexts[0] = "J-1";
  std::vector<EstimateItem> items(2);
  items[0].description = description;
  return SerializeEstimate(job, items, verifier);
}

std::string DbaseBytes() {
  DbaseDetails details;
  details.description = "Timber";
  std::vector<MaterialItem> items(3);
  items[0].itemCode = "T1";
  return SerializeDbase(details, items);
}

class RecoveryFilesTest : public ::testing::Test {
 protected:
  RecoveryFilesTest() {
    // The question box shows a local time, so the zone is fixed for the expected 14:05:09 to hold
    // on any machine. tzset makes the C library take up the new value.
    setenv("TZ", "UTC", 1);
    tzset();
  }
  std::string Folder() const { return dir.File("recovery"); }
  // The two files of a document as another run left them.
  void Leave(const std::string& stem, const RecoveryInfo& info, const std::string& state) {
    // A failed ASSERT returns from Leave only, and the test that called it goes on.
    ASSERT_EQ(WriteRecoveryFiles(files, Folder(), stem, state, info), 0);
  }
  std::vector<RecoveryEntry> List() {
    std::vector<RecoveryEntry> entries;
    // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(ListRecoveryFiles(files, Folder(), entries), 0);
    return entries;
  }

  testing::TempDir dir;
  FileLayer files;
  testing::FakeSystem system;
};

TEST_F(RecoveryFilesTest, NamesComeFromTheAbsolutePath) {
  EXPECT_EQ(AbsoluteDocumentPath("JOB.EST", "/home/est"), "/home/est/JOB.EST");
  // The dots are resolved before the stem is made, so that one document reached by two spellings
  // of its path gets one name.
  EXPECT_EQ(AbsoluteDocumentPath("../b/./JOB.EST", "/home/est"), "/home/b/JOB.EST");
  EXPECT_EQ(AbsoluteDocumentPath("/srv/JOB.EST", "/home/est"), "/srv/JOB.EST");

  const std::string stem = RecoveryStem("/home/est/JOB.EST");
  EXPECT_EQ(stem.size(), 16u);
  EXPECT_EQ(stem.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(RecoveryStem("/home/est/JOB.EST"), stem);  // the same in every run
  EXPECT_NE(RecoveryStem("/home/est/JOB2.EST"), stem);
  EXPECT_NE(RecoveryStem("/home/est/job.est"), stem);  // names keep their letter case
  // A further choice of name for the same document, for when the plain stem is taken.
  EXPECT_EQ(RecoveryStem("/home/est/JOB.EST", 3), stem + "-3");
  // The kind sets the extension, and the text file adds .txt to the whole data name, so the two
  // kinds can share a stem without sharing a file.
  EXPECT_EQ(RecoveryDataName(stem, RecoveryKind::kDbase), stem + ".DBE");
  EXPECT_EQ(RecoveryInfoName(stem, RecoveryKind::kEstimate), stem + ".EST.txt");
}

TEST_F(RecoveryFilesTest, TheTextFileReadsBackAndRefusesWhatIsNotOne) {
  RecoveryInfo info = SampleInfo();
  EXPECT_EQ(RecoveryInfoText(info),
            "KORVA unsaved work\n"
            "estimate /home/est/JOB.EST\n"
            "saved yes\n"
            "changed 1798034709.123456789\n"
            "process 31337\n");
  EXPECT_EQ(ParseRecoveryInfo(RecoveryInfoText(info), RecoveryKind::kEstimate), info);
  info.saved = false;
  info.kind = RecoveryKind::kDbase;
  // The path holds a real backslash and a real line break. The format has one field to a line, so
  // both must be escaped on writing and restored on reading.
  info.documentPath = "/odd\\dir/two\nlines.DBE";
  EXPECT_EQ(ParseRecoveryInfo(RecoveryInfoText(info), RecoveryKind::kDbase), info);

  const std::string good = RecoveryInfoText(SampleInfo());
  // Replaces the first place where `from` occurs in a good text. `from` must occur there:
  // otherwise find gives npos and replace throws.
  const auto with = [&](std::string_view from, std::string_view to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  // Each text has a single fault, so a case fails only for the check it names. The one cut short
  // lacks just its last line break: without that check, a process number cut in the middle would
  // still read as a number.
  const struct {
    const char* name;
    std::string text;
  } damaged[] = {
      {"empty", ""},
      {"cut short", good.substr(0, good.size() - 1)},
      {"another heading", with("KORVA", "VORKA")},
      {"a database's, read as an estimate's", with("estimate ", "database ")},
      {"no path", with("/home/est/JOB.EST", "")},
      {"a bad escape", with("JOB", "J\\tOB")},
      {"saved neither yes nor never", with("saved yes", "saved no")},
      {"a time without nanoseconds", with(".123456789", "")},
      {"a time that is no number", with("1798034709", "17980x4709")},
      {"no process", with("31337", "0")},
      {"a line more", good + "extra\n"},
  };
  for (const auto& c : damaged)
    EXPECT_EQ(ParseRecoveryInfo(c.text, RecoveryKind::kEstimate), std::nullopt) << c.name;
}

TEST_F(RecoveryFilesTest, WrittenForTheOwnerAlone) {
  // With no umask, the permissions seen below are those the writing code asked for, and not ones
  // the environment's mask happened to narrow.
  const mode_t before = ::umask(0);
  Leave("0123456789abcdef", SampleInfo(), EstimateBytes("Walls"));
  ::umask(before);
  const auto mode = [](const fs::path& p) { return fs::status(p).permissions(); };
  EXPECT_EQ(mode(Folder()), fs::perms::owner_all);
  const auto rw = fs::perms::owner_read | fs::perms::owner_write;
  EXPECT_EQ(mode(Folder() + "/0123456789abcdef.EST"), rw);
  EXPECT_EQ(mode(Folder() + "/0123456789abcdef.EST.txt"), rw);
  EXPECT_EQ(dir.Read("recovery/0123456789abcdef.EST"), EstimateBytes("Walls"));
}

TEST_F(RecoveryFilesTest, TheListingHasEstimatesFirstAndKeepsWhatCannotBeRead) {
  RecoveryInfo late = SampleInfo();
  // The later change gets the lower stem, so the expected order can only come from the time and
  // not from the name.
  late.changed += 1h;
  Leave("1111111111111111", late, EstimateBytes("Late"));
  Leave("2222222222222222", SampleInfo(), EstimateBytes("Early"));
  Leave("3333333333333333", SampleInfo(RecoveryKind::kDbase), DbaseBytes());
  // Damaged each way: a state that is no estimate, a text file that is none, a state
  // without its text file (a run killed between the two), a text file without its state.
  Leave("4444444444444444", SampleInfo(), "not an estimate");
  // Written as a good pair first; the next line then cuts its text file down to the heading.
  Leave("5555555555555555", SampleInfo(), EstimateBytes("Text gone"));
  dir.Write("recovery/5555555555555555.EST.txt", "KORVA unsaved work\n");
  dir.Write("recovery/6666666666666666.DBE", DbaseBytes());
  dir.Write("recovery/7777777777777777.EST.txt", RecoveryInfoText(SampleInfo()));
  // A protected state whose password record is damaged.
  Leave("8888888888888888", SampleInfo(), EstimateBytes("x", "a2id$1$1$1$bad$bad"));
  // Not ours: left alone, and no entries.
  dir.Write("recovery/notes.txt", "mine");
  dir.Write("recovery/.0123456789abcdef.EST.korva-tmp-AbCdEf", "a save killed midway");
  // X is not a hexadecimal digit, so the name is no stem even though its length and extension fit.
  dir.Write("recovery/0123456789abcdeX.EST", "no hash");

  const auto entries = List();
  std::vector<std::string> order;
  // An entry without info is one that could not be read. Within each kind these come after the
  // readable ones, in order of stem.
  for (const auto& e : entries) order.push_back(e.stem + (e.info ? "" : " unreadable"));
  EXPECT_EQ(order,
            (std::vector<std::string>{"2222222222222222", "1111111111111111",
                                      "4444444444444444 unreadable", "5555555555555555 unreadable",
                                      "7777777777777777 unreadable", "8888888888888888 unreadable",
                                      "3333333333333333", "6666666666666666 unreadable"}));
  EXPECT_EQ(entries[0].info, SampleInfo());
  EXPECT_EQ(entries[0].dataPath, Folder() + "/2222222222222222.EST");
  EXPECT_EQ(entries[0].infoPath, Folder() + "/2222222222222222.EST.txt");
  // Listing reads only.
  EXPECT_EQ(dir.Read("recovery/notes.txt"), "mine");
  // Six stems with two files each, two with one file, and the three foreign files: 12 + 2 + 3 =
  // 17, so the listing neither removed nor added one.
  EXPECT_EQ(std::distance(fs::directory_iterator(Folder()), fs::directory_iterator()), 17);

  // One file of the pair is enough to count as existing: this stem has a state and no text file.
  EXPECT_TRUE(RecoveryFilesExist(files, Folder(), "6666666666666666", RecoveryKind::kDbase));
  EXPECT_EQ(RemoveRecoveryFiles(files, Folder(), "6666666666666666", RecoveryKind::kDbase), 0);
  EXPECT_FALSE(RecoveryFilesExist(files, Folder(), "6666666666666666", RecoveryKind::kDbase));
  // Removing what is already gone succeeds too, so a caller may repeat a removal.
  EXPECT_EQ(RemoveRecoveryFiles(files, Folder(), "6666666666666666", RecoveryKind::kDbase), 0);

  std::vector<RecoveryEntry> none;
  // A folder that does not exist is an empty listing and not an error, as on a first run.
  EXPECT_EQ(ListRecoveryFiles(files, dir.File("missing"), none), 0);
  EXPECT_TRUE(none.empty());
}

TEST_F(RecoveryFilesTest, OfferedWhenNewerThanTheFileAndItsProgramHasEnded) {
  dir.Write("JOB.EST", "the file");
  std::chrono::system_clock::time_point written;
  // The time is taken from the file itself and not from a clock, so that a difference of a single
  // nanosecond decides between the first two cases.
  ASSERT_EQ(files.ModificationTime(dir.File("JOB.EST"), written), 0);
  const struct {
    const char* name;
    std::string document;
    // Only a change strictly later than the file is offered; an equal time counts as older. Where
    // the document does not exist there is nothing to compare with, so even -1h is offered.
    std::chrono::nanoseconds changedAfterWrite;
    int process;
    RecoveryStanding standing;
  } cases[] = {
      {"newer", dir.File("JOB.EST"), 1ns, 77, RecoveryStanding::kOffered},
      {"as old as the file", dir.File("JOB.EST"), 0ns, 77, RecoveryStanding::kOlderThanFile},
      {"older", dir.File("JOB.EST"), -1h, 77, RecoveryStanding::kOlderThanFile},
      {"never saved", dir.File("NEW.EST"), -1h, 77, RecoveryStanding::kOffered},
      {"its program runs", dir.File("JOB.EST"), 1h, 78, RecoveryStanding::kInUse},
      {"its program runs, started before the change", dir.File("JOB.EST"), 1h, 80,
       RecoveryStanding::kInUse},
      // After a restart its id went to a program that started later: not the one that wrote it.
      {"its id now another program's", dir.File("JOB.EST"), 1h, 79, RecoveryStanding::kOffered},
      // Written by an earlier process of this one's id: its files are not this run's.
      {"this program's id", dir.File("JOB.EST"), 1h, 4242, RecoveryStanding::kOffered},
  };
  // 77 is not listed, so its program has ended. 78 runs with no start time known and still counts
  // as the writer.
  system.runningProcesses = {78, 79, 80};
  // The change is at +1h. Process 79 started at +3h, too late to have written it; process 80
  // started at -1h and may have.
  system.processStarts = {{79, written + 3h}, {80, written - 1h}};
  for (const auto& c : cases) {
    // `saved` stays true in every case, so the never saved one rests on the missing file and not
    // on this field.
    RecoveryInfo info = SampleInfo();
    info.documentPath = c.document;
    info.changed = written + c.changedAfterWrite;
    info.processId = c.process;
    EXPECT_EQ(StandingOf(info, files, system), c.standing) << c.name;
  }
}

TEST_F(RecoveryFilesTest, TheBoxesTexts) {
  RecoveryInfo info = SampleInfo();
  // The question names the file without its folder and drops the fraction of the second.
  EXPECT_EQ(UnsavedWorkQuestion(info),
            "Changes to JOB.EST made at 14:05:09 on 23 December 2026 were not saved.\r"
            "Recover them?");
  // `info` is left empty, as in an unreadable entry, so the notice has only the path of the state
  // to go by.
  RecoveryEntry entry;
  entry.dataPath = "/home/est/recovery/0123456789abcdef.EST";
  EXPECT_EQ(UnreadableRecoveryNotice(entry),
            "A recovery file of unsaved work cannot be read:\r"
            "/home/est/recovery/0123456789abcdef.EST\r"
            "It is kept, and nothing was recovered from it.");
}

}  // namespace
}  // namespace korva
