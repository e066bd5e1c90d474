/*
 * Tests the lookup of portal paths by operation name, the naming of downloaded documents from a
 * request body, and URL parsing together with the check that an address falls under a configured
 * base.
 */
#include "portal_routes.h"

#include <gtest/gtest.h>

using namespace host;

TEST(PortalRoutes, OperationsMapToTheirPaths) {
  EXPECT_EQ(APIPath("Login").value(), "/loginapi/login");
  EXPECT_EQ(APIPath("ValidateReturn").value(), "/itrweb/auth/v0.1/returns/validate/wzrd");
  EXPECT_EQ(APIPath("verifySaveEntity").value(), "/verificationservices/auth/saveEntity");
  // Operation names match with case, so "login" fails; AckPDF has no API path.
  EXPECT_FALSE(APIPath("login"));
  EXPECT_FALSE(APIPath("AckPDF"));
  EXPECT_EQ(DocumentPath("VerificationPDF").value(), "/itrweb/auth/v0.1/returns/itrv");
  EXPECT_EQ(DocumentPath("ReceiptPDF").value(), "/itrweb/auth/v0.1/returns/pdf");
  EXPECT_FALSE(DocumentPath("Login"));
}

TEST(PortalRoutes, DocumentNamesFromTheBody) {
  // The ackNum key is found whatever its letter case; here "123" is taken and not the earlier
  // "999".
  auto p = ReadPDFPayload(R"({"ACKNUM":"999","ackNum":"123","ay":"2026","loggedInUserId":"ABCDE1234F","x":[1]})");
  EXPECT_EQ(p.ackNum, "123");
  // The verification name joins loggedInUserId, ay and ackNum, giving
  // ITR-V_ABCDE1234F_2026_123.pdf.
  EXPECT_EQ(DocumentFileName("VerificationPDF", p), "ITR-V_ABCDE1234F_2026_123.pdf");
  EXPECT_EQ(DocumentFileName("AckPDF", p), "ACK123.pdf");
  EXPECT_EQ(DocumentFileName("PreviewPDF", p), "ACK123.pdf");
  EXPECT_EQ(ReadPDFPayload(R"({"AckNum":"5"})").ackNum, "5") << "letter case ignored";
  // A body that is not an object, or that lacks ackNum, leaves the number empty, so the name
  // becomes ACK.pdf.
  for (const char* body : {"not json", "[1]", "", R"({"ay":"2026"})"})
    EXPECT_EQ(DocumentFileName("AckPDF", ReadPDFPayload(body)), "ACK.pdf") << body;
}

TEST(PortalRoutes, AddressesUnderABase) {
  auto base = ParseURL("https://portal.example/qvz").value();
  auto signing = ParseURL("https://127.0.0.1:26769").value();
  struct Case { const char* url; bool under_portal; bool under_signing; };
  // Under a base means the same scheme, host compared without case and the same port, with 443
  // implied by https. The path must be at or below the base path at a segment boundary. A ".."
  // segment, userinfo, or a host that only starts the same way fails.
  const Case cases[] = {
      {"https://portal.example/qvz/x/y", true, false},
      {"https://PORTAL.example:443/qvz", true, false},
      {"https://portal.example/qvzother/x", false, false},
      {"https://portal.example/qvz/../admin", false, false},
      {"http://portal.example/qvz/x", false, false},
      {"https://portal.example:8443/qvz/x", false, false},
      {"https://portal.example.evil/qvz/x", false, false},
      {"https://portal.example@evil.example/qvz/x", false, false},
      {"https://127.0.0.1:26769/token/list", false, true},
      {"https://127.0.0.1:2676/x", false, false},
  };
  for (const auto& c : cases) {
    auto u = ParseURL(c.url);
    EXPECT_EQ(u && UnderBase(*u, base), c.under_portal) << c.url;
    EXPECT_EQ(u && UnderBase(*u, signing), c.under_signing) << c.url;
  }
  // Relative text, file URLs and ftp URLs do not parse.
  for (const char* bad : {"", "qvz/x", "file:///etc/passwd", "ftp://portal.example/qvz"})
    EXPECT_FALSE(ParseURL(bad)) << bad;
}
