/*
 * Checks the password cipher for item descriptions. CryptDescriptions turns the password into a
 * seed for CipherStream, whose values give the bytes XORed with the text. Applying it twice with
 * one password restores the text, so one function serves both directions.
 */
#include "estimate/desc_cipher.h"

#include <gtest/gtest.h>

#include <vector>

namespace korva {
namespace {

// Stored files depend on the exact key stream: these values pin it.
TEST(DescCipherTest, KeyStreamIsFixed) {
  CipherStream stream(0);
  const double expected[] = {3960563 / 16777216.0, 4673577 / 16777216.0, 13749494 / 16777216.0};
  for (const double r : expected) EXPECT_EQ(stream.Next(), r);

  // "abc": the character codes sum to 294, so the seed is -294.
  EstimateItem item;
  // An empty description is held as blanks, so each stored byte is a space XORed with its key: the
  // first is 32 ^ 143 = 175.
  item.description = "";
  std::vector<EstimateItem> items{item};
  CryptDescriptions(items, "abc");
  const unsigned keys[] = {143, 206, 193, 228, 184, 229, 207, 165};
  for (std::size_t i = 0; i < std::size(keys); ++i)
    EXPECT_EQ(static_cast<unsigned char>(items[0].description[i]), ' ' ^ keys[i]) << i;
}

TEST(DescCipherTest, ReseedingRepeatsTheSequenceAndValuesStayBelowOne) {
  CipherStream a(-1234);
  std::vector<double> first;
  for (int i = 0; i < 1000; ++i) {
    first.push_back(a.Next());
    ASSERT_GE(first.back(), 0.0);
    ASSERT_LT(first.back(), 1.0);
  }
  a.Reseed(-1234);
  for (const double r : first) EXPECT_EQ(a.Next(), r);
}

TEST(DescCipherTest, TwiceRestoresAndOnlyDescriptionsChange) {
  std::vector<EstimateItem> items(3);
  items[0].description = " Section";
  // Bytes above 127 must survive both passes as well.
  items[1].description = "Brickwork \x9B\xFF";
  items[1].units = "m2";
  items[1].quantity = 4;
  items[1].filler[3] = 9;
  const auto plain = items;

  CryptDescriptions(items, "secret");
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_NE(items[i].description, plain[i].description);
    auto withPlainText = items[i];
    withPlainText.description = plain[i].description;
    EXPECT_EQ(withPlainText, plain[i]);
  }
  CryptDescriptions(items, "secret");
  EXPECT_EQ(items, plain);
}

// Only the sum reaches the seed: "ab" and "ba" both give 97 + 98 = 195, while "ac" gives 196.
TEST(DescCipherTest, PasswordsWithTheSameCodeSumShareTheKey) {
  std::vector<EstimateItem> a(1), b(1), c(1);
  CryptDescriptions(a, "ab");
  CryptDescriptions(b, "ba");
  CryptDescriptions(c, "ac");
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

}  // namespace
}  // namespace korva
