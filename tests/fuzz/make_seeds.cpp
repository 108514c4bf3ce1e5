// Writes the seed inputs of the fuzz targets into DIR/<target>/, with the project's own
// writers wherever it has one. The older file formats, which the program only reads, and
// the terminal's bytes are built by hand.
//
//   fuzz_seeds DIR
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "autocost/dbase_list.h"
#include "autocost/quick_cost.h"
#include "core/numtext.h"
#include "estimate/desc_cipher.h"
#include "estimate/estimate_formats.h"
#include "estimate/password.h"
#include "materials/dbase_formats.h"
#include "recovery/recovery_files.h"
#include "settings/settings_file.h"
#include "support/sample_records.h"
#include "support/sample_settings.h"

namespace korva {
namespace {

using testing::ChosenSettings;
using testing::EstimateLine;
using testing::MaterialLine;

namespace fs = std::filesystem;

// The lowest cost a verifier may carry: quick to make.
constexpr PwhashCost kCheap{8 * 1024, 1};

// Puts seeds under one root directory and counts them for the closing message of main. The seed
// functions share one writer, so the count runs across all targets.
class SeedWriter {
 public:
  explicit SeedWriter(fs::path dir) : dir_(std::move(dir)) {}

  // Makes the target's directory when it is missing and replaces a seed of the same name, so the
  // tool can run again over its own output. Binary mode keeps line ends and control bytes as
  // given. A failed write throws, and the seed is not counted.
  void Write(const std::string& target, const std::string& name, const std::string& bytes) {
    fs::create_directories(dir_ / target);
    std::ofstream out(dir_ / target / name, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) throw std::runtime_error("cannot write the seed " + (dir_ / target / name).string());
    ++written_;
  }
  int written() const { return written_; }

 private:
  fs::path dir_;
  int written_ = 0;
};

// Takes an item of either kind, estimate or materials, through its own Encode. Building the string
// from iterators keeps zero bytes, which a C string would end at.
std::string Record(const auto& item) {
  const auto r = item.Encode();
  return std::string(r.begin(), r.end());
}

// Job details with awkward values: a comma inside a text, a byte above 127, a profit with many
// decimals and a negative reserved value.
JobDetails Job() {
  JobDetails job;
  const char* texts[6] = {"J-17",    "Extension, rear", "Mrs \x8E. Smith",
                          "Remarks", "3rd May 1996",    "Estimator"};
  for (int i = 0; i < 6; ++i) job.jobTexts[i] = texts[i];
  job.numberOfMen = 3;
  job.taxRate = 17.5f;
  job.profitPercent = 12.345678f;
  job.reservedValue = -7;
  return job;
}

// A heading, a blank line and costed items whose numbers reach the corners of a single.
std::vector<EstimateItem> Lines() {
  std::vector<EstimateItem> items = {
      EstimateLine(" Groundworks", 0, "", 0, 0, 0, 0),
      EstimateLine("  ", 0, "", 0, 0, 0, 0),
      EstimateLine("Excavate trench", 12.5f, "m3", 3.2f, 6, 14.75f, 99.5f),
      EstimateLine("Concrete \xB0\xB1\xB2", 1e-3f, "t", -1, 1e7f, 0.1f, -0.0f),
      EstimateLine("Extremes", std::numeric_limits<float>::max(), "no",
                   std::numeric_limits<float>::denorm_min(), -std::numeric_limits<float>::max(),
                   std::numeric_limits<float>::min(), 9999999.5f),
  };
  // Gives one item filler bytes other than zero, so that the seeds also hold a record whose filler
  // carries data.
  items[2].filler = {1, 2, 3, 4, 5, 6, 7, 8, 255};
  return items;
}

// Items numbered from 1 in their text but from 0 in their figures: the first is "Item 1" with
// quantity 0 and the last of 1000 is "Item 1000" with 999.
std::vector<EstimateItem> ManyLines(int n) {
  std::vector<EstimateItem> items(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    items[i] = EstimateLine("Item " + std::to_string(i + 1), static_cast<float>(i), "m2", 1.5f,
                            0.25f, 14.5f, static_cast<float>(i) * 1.5f);
  }
  return items;
}

void EstimateSeeds(SeedWriter& out) {
  const std::string t = "estimate_file";
  out.Write(t, "empty.est", SerializeEstimate(JobDetails{}, {}, ""));
  out.Write(t, "small.est", SerializeEstimate(Job(), Lines(), ""));
  out.Write(t, "thousand.est", SerializeEstimate(Job(), ManyLines(1000), ""));

  // A protected estimate: its descriptions encrypted, the verifier in records 13 to 20.
  const std::string verifier = MakeVerifier("pw", kCheap);
  // An empty verifier is what the unprotected seeds pass, so going on would write encrypted
  // descriptions in a file that does not say it is protected.
  if (verifier.empty()) throw std::runtime_error("no verifier could be made");
  auto items = Lines();
  // Encrypts in place with the password the verifier was made from; the two must stay the same for
  // the seed to be an estimate that "pw" opens.
  CryptDescriptions(items, "pw");
  out.Write(t, "protected.est", SerializeEstimate(Job(), items, verifier));
  auto many = ManyLines(1000);
  CryptDescriptions(many, "pw");
  out.Write(t, "protected_thousand.est", SerializeEstimate(Job(), many, verifier));
  // The search relies on kCheap asking for 8 * 1024 = 8192 KiB. With another cost there, find
  // would give npos and replace would throw, so the two change together. The new figure is far
  // above the 262144 KiB that the verifier target allows.
  std::string greedy = verifier;
  greedy.replace(greedy.find("$8192$"), 6, "$99999999$");  // memory past the bounds
  out.Write(t, "malformed_verifier.est", SerializeEstimate(Job(), items, greedy));

  // The older binary format: records 1 to 5 hold the first halves of the job texts and, in
  // the last of them, count, men, tax and profit; records 6 to 10 the second halves.
  std::string binary;
  // Each of the five records carries the same figures: a count of 3, 2 men, tax 17.5 and profit
  // 20. The count must match the items appended after the ten heading records.
  for (int i = 0; i < 5; ++i)
    binary += Record(EstimateLine("First half " + std::to_string(i), 3, "", 2, 17.5f, 20, 0));
  for (int i = 0; i < 5; ++i)
    binary += Record(EstimateLine("Second half " + std::to_string(i), 0, "", 0, 0, 0, 0));
  // Lines are made afresh because the earlier copy has been encrypted. The first three match the
  // count of 3, which makes a file of 13 records.
  const auto lines = Lines();
  for (std::size_t i = 0; i < 3; ++i) binary += Record(lines[i]);
  out.Write(t, "older_binary.est", binary);

  // The older text format: four texts, the five job texts, count, profit, tax and men, four
  // more texts, then seven fields an item.
  out.Write(t, "older_text.est",
            "\"KORVA\",\"1\",\"2\",\"3\"\r\n"
            "\"Ref, with a comma\",\"Kitchen\",\"  J. Bloggs\",\"A remark\",\"1 May 1996\"\r\n"
            "3,12.5,17.5,3\r\n"
            "0,0,0,0\r\n"
            "\" Kitchen\",0,\"\",0,0,0,0\r\n"
            "Tiles to the wall,10.25,m2,5.5,2,12,3.75\r\n"
            "\"Grout\",1.5E+02,\"kg\",-.5,1e-7,0,1D3\r\n\x1A");
  // A count of 0 and no items: the text ends after its 4 + 5 + 4 + 4 = 17 heading fields.
  out.Write(t, "older_text_empty.est", "a,b,c,d\r\nR,D,C,M,T\r\n0,20,17.5,2\r\n1,2,3,4\r\n");
}

void DbaseSeeds(SeedWriter& out) {
  const std::string t = "dbase_file";
  DbaseDetails d;
  d.description = "Bricks and blocks";
  d.remarks = "Prices from the merchant";
  d.createdBy = "A. Builder";
  d.lastUpdated = "1 June 1996";
  d.updatedByUser = "B. Estimator";
  std::vector<MaterialItem> items = {
      MaterialLine("BR-001", "Facing bricks", "no", 0.45f, 0.02f, 14.5f),
      MaterialLine("BL-100", "Dense blocks 100mm", "m2", 9.75f, 0.8f, 14.5f),
      MaterialLine("X", "Extremes", "", std::numeric_limits<float>::max(),
                   std::numeric_limits<float>::denorm_min(), -0.0f)};
  items[1].filler = {1, 2, 3, 4, 5};
  out.Write(t, "empty.dbs", SerializeDbase(DbaseDetails{}, {}));
  out.Write(t, "small.dbs", SerializeDbase(d, items));
  std::vector<MaterialItem> many;
  for (int i = 1; i <= 500; ++i)
    many.push_back(
        MaterialLine("C" + std::to_string(i), "Item " + std::to_string(i), "m", 1, 2, 3));
  out.Write(t, "five_hundred.dbs", SerializeDbase(d, many));

  // The older binary format: records 1 to 5 the description and, as unit cost, the count;
  // records 6 to 10 the date.
  std::string binary;
  // The unit cost of 2 is the count, and it matches the two items appended below.
  for (int i = 1; i <= 5; ++i)
    binary += Record(MaterialLine("", "Description " + std::to_string(i), "", 2, 0, 0));
  for (int i = 6; i <= 10; ++i)
    binary += Record(MaterialLine("", "Date " + std::to_string(i), "", 0, 0, 0));
  binary += Record(items[0]) + Record(items[1]);
  out.Write(t, "older_binary.dbs", binary);

  // The older text format: four texts (the second the date), the description and the count,
  // then six fields an item.
  out.Write(
      t, "older_text.dbs",
      "\"DBE\",\"  3 March 1996\",\"x\",\"y\"\r\n"
      "\"Plumbing, general\",2\r\n"
      "\"P-15\",\"Copper pipe 15mm\",\"m\",1.85,0.25,15\r\n"
      "\"A-very-long-code\",\"Elbow, 15mm, with a description too long\",\"no\",0.6,0.1,15\r\n");
}

void SettingsSeeds(SeedWriter& out) {
  const std::string t = "korva_ini";
  out.Write(t, "defaults.ini", SettingsFileText(AppSettings{}));
  out.Write(t, "chosen.ini", SettingsFileText(ChosenSettings()));
  // This text and the next differ in their version line, 96.8 against 96.9, and in their line
  // ends: CR LF here, bare line feeds there. The next also breaks off after 200, without a line
  // end.
  out.Write(t, "old_version.ini", " 96.8 \r\nold\r\nOld Company\r\n\r\n 10  1  1  1  1 \r\n");
  out.Write(t, "short.ini", " 96.9\n\n\n\n 0, 1, 0, 0, 1\n 45, 1, 0, 4\n 200");

  const std::string v = "videoset_ini";
  std::string full = " 3\r\n";
  // As many numbers as a scheme has entries, each different from the others, so a value read into
  // the wrong place would show.
  for (int i = 0; i < kSchemeEntries; ++i) full += DecimalText(100 + i) + "\r\n";
  out.Write(v, "full.ini", full);
  out.Write(v, "short.ini", " 3\r\n 1\r\n 2\r\n");
  // The word stands where the fourth number belongs, with a good number after it.
  out.Write(v, "damaged.ini", " 3\r\n 1\r\n 2\r\n 3\r\n bad\r\n 5\r\n");
  // One line that mixes commas, spaces and a tab as separators, and holds both limits of a 16-bit
  // integer, a fraction and 40000, which is past the upper limit.
  out.Write(v, "one_line.ini", "3, 7, -32768, 32767 1.5\t40000");
}

void VerifierSeeds(SeedWriter& out) {
  const std::string t = "verifier";
  out.Write(t, "cheap.txt", MakeVerifier("pw", kCheap));
  out.Write(t, "usual.txt", MakeVerifier("Open Sesame"));
  const std::string salt = "AAAAAAAAAAAAAAAAAAAAAA";
  // The costs sit on the upper bounds the verifier target checks: 256 * 1024 = 262144 KiB and 10
  // passes, with one lane.
  out.Write(t, "dearest.txt", "a2id$262144$10$1$" + salt + "$" + salt);
  // The memory cost has eight digits, where the verifier target accepts at most six.
  out.Write(t, "malformed.txt", "a2id$99999999$1$1$x$y");
}

void FieldSeeds(SeedWriter& out) {
  const std::string t = "field_reader";
  // Mixes CR LF, LF and CR alone as line ends, a quoted field that runs over a line end, text
  // straight after a closing quote, and a tail behind Ctrl-Z that must not be read.
  out.Write(t, "fields.txt",
            "  a b  ,\tc\t,\"Dig, cart away\",2\r\n\"two\r\nlines\",x\n\"ab\"cd ,e,,\"\"\r"
            "12.5, -3 ,4x,1e3,-1D-2\r\n\x1A tail");
  out.Write(t, "unclosed.txt", "x,\"abc");
  // A whole estimate in the older text format, read here simply as fields: 17 of heading and two
  // items of seven, 31 in all.
  out.Write(t, "older_text.est",
            "a,b,c,d\r\nR,D,C,M,T\r\n2,20,17.5,2\r\n1,2,3,4\r\n"
            "X,1,m,2,3,4,5\r\nY,1,m,2,3,4,5\r\n");
}

void CsvSeeds(SeedWriter& out) {
  const std::string t = "csv_import";
  // Doubled quotes inside a quoted field, signs, an exponent, a number that starts with its point,
  // and an empty line at the end.
  out.Write(t, "rows.csv",
            "\" Groundworks\",0,,0,0,0,0\r\nDig trench,12.5,m,4.2,6,15.5,0\r\n"
            "\"Wall, \"\"A\"\" side\",2,m2,1e1,-3,+4,.5\r\n\r\n");
  // Two items' worth of values, 2 * 7, on a single line.
  out.Write(t, "fourteen.csv", "a,1,m,2,3,4,5,b,1,m,2,3,4,5\n");
  out.Write(t, "utf8_bom.csv", "\xEF\xBB\xBFPipe \xC2\xA3,1,m,2,3,4,5\n");
  out.Write(t, "short_last.csv", "a,1,m,2,3,4,5\nb,1,m\n");
  out.Write(t, "text_number.csv", "a,many,m,2,3,4,5\n");
}

// The delivered help file, a seed per topic (the first keeps the text before it). The
// largest seed sets the longest input libFuzzer makes: the whole file as one seed made the
// inputs tens of kilobytes long and the target ten times slower than the others.
std::vector<std::string> HelpTopicSeeds(const std::string& help) {
  const std::string marker = ".TOPIC:\r\n";
  std::vector<std::string> topics;
  std::size_t start = 0;
  std::size_t at = help.find(marker);
  while (at != std::string::npos && (at = help.find(marker, at + 1)) != std::string::npos) {
    if (help[at - 1] != '\n') continue;  // not at the start of a line
    topics.push_back(help.substr(start, at - start));
    start = at;
  }
  topics.push_back(help.substr(start));
  return topics;
}

// Help texts by hand (the program writes none), and the topics of the delivered help file.
void HelpSeeds(SeedWriter& out) {
  const std::string t = "help_file";
  const std::string_view lines[] = {
      "Text before any topic",
      ".TOPIC:",
      "Contents",
      "See \x11"
      "Keys\x10 and \x11"
      "Files\x10, or \x11"
      "Nowhere\x10.",
      "\tTabbed\tcolumns\there",
      "\fA new page",
      ".TOPIC:   ",
      "Keys",
      "A line that quotes .TOPIC: for the print",
      "\x11"
      "Broken link",
      ".TOPIC:",
      "A name longer than thirty characters, one",
      ".TOPIC:",
      "A name longer than thirty characters, two",
      ".TOPIC: Files",
  };
  std::string text;
  for (const std::string_view line : lines) text += std::string(line) + "\r\n";
  out.Write(t, "topics.hlp", text);
  out.Write(t, "line_feeds.hlp",
            ".TOPIC:\nContents\nx\x11"
            "a\x11"
            "b\x10\x10\n.TOPIC:");
  out.Write(t, "no_topic.hlp", "Just text\r\n");
  std::ifstream delivered(std::string(KORVA_DATA_DIR) + "/korva.hlp", std::ios::binary);
  const std::string help((std::istreambuf_iterator<char>(delivered)),
                         std::istreambuf_iterator<char>());
  if (help.empty()) throw std::runtime_error("the delivered help file cannot be read");
  const std::vector<std::string> topics = HelpTopicSeeds(help);
  for (std::size_t i = 0; i < topics.size(); ++i)
    out.Write(t, (i < 9 ? "korva_0" : "korva_") + std::to_string(i + 1) + ".hlp", topics[i]);
}

// Database lists of the project's own writer: a new one, two entries, a removed tail.
void DbaseListSeeds(SeedWriter& out) {
  const auto entry = [](std::string_view path, std::string_view file, std::string_view desc) {
    DbaseListEntry e;
    e.dbasePath = path;
    e.dbaseFile = file;
    e.dbaseDescription = desc;
    return EncodeEntry(e);
  };
  // The number in the header is one more than the entries in use: 1 here for none, 3 below for
  // two. With 2 and two records written, the last seed leaves B.DBE behind the end of the list.
  out.Write("dbase_list", "new.LIS", EncodeHeader(MakeHeader(kNewListDescription, 1)));
  out.Write("dbase_list", "two.LIS",
            EncodeHeader(MakeHeader("Sample", 3)) + entry("", "MASONRY.DBE", "Brickwork") +
                entry("/home/u/", "ROOFING.DBE", "Roof"));
  out.Write(
      "dbase_list", "tail.LIS",
      EncodeHeader(MakeHeader("Removed", 2)) + entry("", "A.DBE", "A") + entry("", "B.DBE", ""));
}

// Rates files of the project's own writer: the rates of the first start, typed ones and the
// corners of a single; by hand, the shapes an edited file may take.
void RatesSeeds(SeedWriter& out) {
  const std::string t = "atypes_ini";
  out.Write(t, "first_start.ini", RatesFileText({12.5f, 0, 0, 0}));
  out.Write(t, "typed.ini", RatesFileText({0.5f, 9998.99f, 1234567, 0.11f}));
  out.Write(t, "corners.ini",
            RatesFileText({std::numeric_limits<float>::max(), std::numeric_limits<float>::min(),
                           -std::numeric_limits<float>::denorm_min(), -0.0f}));
  out.Write(t, "lines.ini", "1\r\n 2\n3\r\"4,5\" , 6");
  out.Write(t, "short.ini", " 7.25 , x");
  out.Write(t, "end_mark.ini", "1,2\x1A,3,4\r\n");
}

// Stop word files: the delivered list, and by hand the shapes an edited file may take.
void StopWordSeeds(SeedWriter& out) {
  const std::string t = "stopword_txt";
  std::ifstream in(std::string(KORVA_DATA_DIR) + "/STOPWORD.TXT", std::ios::binary);
  out.Write(t, "delivered.txt",
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
  out.Write(t, "edited.txt", "  To \r\n\r\nOF\n\tand\t\r\nthe\x1A\r\nglasses\n\xFD\x8E\n");
  out.Write(t, "no_end.txt", "on");
}

// What terminals send: typing, control keys, Alt, CSI and SS3 keys with modifiers, the Linux
// console's function keys, UTF-8 glyphs, SGR and X10 mouse reports.
void KeySeeds(SeedWriter& out) {
  const std::string t = "key_decoder";
  out.Write(t, "typing.bin", "Hello, World! 0123 ~`[]\\;'./\r\t\x7f\x08\x01\x1a");
  out.Write(t, "keys.bin",
            "\x1b[A\x1b[1;5B\x1b[1;2C\x1b[1;3D\x1b[H\x1b[F\x1b[2~\x1b[3;5~\x1b[5~\x1b[6~"
            "\x1b[15;2~\x1b[24~\x1b[Z\x1bOP\x1bOQ\x1bO5R\x1bOM\x1b[[A\x1b[[E");
  // Escape before a letter, before Enter, before a whole key sequence and before a two-byte
  // character, with CSI and SS3 openings broken off by the next Escape.
  out.Write(t, "alt.bin", "\x1bx\x1b\r\x1b\x1b[B\x1b\x1b\x1b[\x1bO\x1b\xc3\xa9");
  // Shade blocks and an accented letter, then a four-byte character outside code page 437 and
  // three bytes that encode a surrogate, which is not valid UTF-8.
  out.Write(t, "glyphs.bin",
            "\xe2\x96\x91\xe2\x96\x92\xe2\x96\x93\xc3\x87\xf0\x9f\x98\x80\xed\xa0\x80");
  // SGR reports give button and cell as decimals; X10 adds 32 to each and sends bytes. So " *%"
  // (32, 42, 37) is button 0 at column 10, row 5, "#" (35) is a release, and "a!!" is 65, a wheel
  // turn, at 1, 1. In SGR, 20 is 4 + 16: Shift and Ctrl with the left button.
  out.Write(t, "mouse.bin",
            "\x1b[<0;10;5M\x1b[<0;10;5m\x1b[<0;10;5M\x1b[<32;11;5M\x1b[<2;1;1M\x1b[<2;1;1m"
            "\x1b[<64;3;3M\x1b[<65;3;3M\x1b[<20;4;4M"
            "\x1b[M *%\x1b[M#*%\x1b[Ma!!");
}

void RecoverySeeds(SeedWriter& out) {
  const std::string t = "recovery_info";
  RecoveryInfo info;
  info.documentPath = "/home/est/HOUSEEXT.EST";
  info.changed = std::chrono::system_clock::time_point(std::chrono::seconds(1798034709));
  info.processId = 4242;
  out.Write(t, "estimate.txt", RecoveryInfoText(info));
  info.kind = RecoveryKind::kDbase;
  info.saved = false;
  info.documentPath = "/odd\\path/with\nline end.DBE";
  out.Write(t, "database_never_saved.txt", RecoveryInfoText(info));
}

}  // namespace
}  // namespace korva

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: fuzz_seeds DIR\n";
    return 2;
  }
  try {
    korva::SeedWriter out(argv[1]);
    korva::EstimateSeeds(out);
    korva::DbaseSeeds(out);
    korva::SettingsSeeds(out);
    korva::VerifierSeeds(out);
    korva::FieldSeeds(out);
    korva::CsvSeeds(out);
    korva::KeySeeds(out);
    korva::DbaseListSeeds(out);
    korva::HelpSeeds(out);
    korva::RatesSeeds(out);
    korva::StopWordSeeds(out);
    korva::RecoverySeeds(out);
    std::cout << out.written() << " seeds in " << argv[1] << "\n";
  } catch (const std::exception& e) {
    std::cerr << "fuzz_seeds: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
