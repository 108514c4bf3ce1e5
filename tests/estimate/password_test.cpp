#include "estimate/password.h"

#include <gtest/gtest.h>

namespace korva {
namespace {

constexpr PwhashCost kCheap{8 * 1024, 1};  // the lowest cost a verifier may carry

TEST(PasswordTest, VerifierIsPrintableAndMatchesOnlyItsPassword) {
  const std::string v = MakeVerifier("Open Sesame", kCheap);
  ASSERT_EQ(v.rfind("a2id$8192$1$1$", 0), 0u) << v;
  EXPECT_EQ(v.size(), 59u);
  for (const char c : v) EXPECT_TRUE(c > ' ' && c < 127) << v;
  EXPECT_TRUE(IsWellFormedVerifier(v));

  EXPECT_TRUE(VerifyPassword("open sesame", v));
  EXPECT_TRUE(VerifyPassword("OPEN SESAME", v));  // lower-cased before hashing
  EXPECT_FALSE(VerifyPassword("open sesame ", v));
  EXPECT_FALSE(VerifyPassword("", v));
  EXPECT_NE(MakeVerifier("Open Sesame", kCheap), v);  // a fresh salt every time
}

TEST(PasswordTest, OnlyAsciiLettersChangeCase) {
  // 0x8E is an upper-case A with diaeresis in code page 437; it is not folded.
  const std::string v = MakeVerifier("K\x8E", kCheap);
  EXPECT_TRUE(VerifyPassword("k\x8E", v));
  EXPECT_FALSE(VerifyPassword("k\x84", v));
}

TEST(PasswordTest, DefaultCostFitsTheRecord) {
  const std::string v = MakeVerifier("pw");
  EXPECT_EQ(v.rfind("a2id$65536$3$1$", 0), 0u) << v;
  EXPECT_EQ(v.size(), 60u);
  EXPECT_EQ(v.find(' '), std::string::npos);
}

TEST(PasswordTest, MalformedVerifiersNeverMatch) {
  const std::string salt = "AAAAAAAAAAAAAAAAAAAAAA";
  const std::string good = "a2id$8192$1$1$" + salt + "$" + salt;
  ASSERT_TRUE(IsWellFormedVerifier(good));
  const std::string highBytes =
      "AAAAAAAAAAAAAA\xFE\xFF\xFF\xFF"
      "AAAA";  // 22 characters, four above 127
  const std::string cases[] = {
      "",
      "a2id$8192$1$1$" + salt,                              // five fields
      good + "$",                                           // seven fields
      "a2i$8192$1$1$" + salt + "$" + salt,                  // wrong mark
      "a2id$4096$1$1$" + salt + "$" + salt,                 // too little memory
      "a2id$262145$1$1$" + salt + "$" + salt,               // too much memory
      "a2id$99999999999$1$1$" + salt + "$" + salt,          // too many digits
      "a2id$+8192$1$1$" + salt + "$" + salt,                // not digits only
      "a2id$8192$0$1$" + salt + "$" + salt,                 // no pass
      "a2id$8192$11$1$" + salt + "$" + salt,                // too many passes
      "a2id$8192$1$2$" + salt + "$" + salt,                 // two lanes
      "a2id$8192$1$1$" + salt + "A$" + salt,                // salt too long
      "a2id$8192$1$1$" + salt.substr(1) + "$" + salt,       // salt too short
      "a2id$8192$1$1$" + salt + "$" + salt + "==",          // padded tag
      "a2id$8192$1$1$" + salt + "$AAAAAAAAAA AAAAAAAAAAA",  // a space
      "a2id$8192$1$1$" + salt + "$AAAAAAAAAA*AAAAAAAAAAA",  // not base64
      "a2id$8192$1$1$" + highBytes + "$" + salt,            // sodium decodes them
  };
  for (const auto& v : cases) {
    EXPECT_FALSE(IsWellFormedVerifier(v)) << v;
    EXPECT_FALSE(VerifyPassword("x", v)) << v;
  }
}

}  // namespace
}  // namespace korva
