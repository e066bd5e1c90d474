/*
 * Table tests for the address rules: plain http is accepted only for loopback hosts and https for
 * any host, user info and ports are ignored when the host is picked out, and the window may load
 * only its own origin and blank documents, plus loopback http pages when a test driver is
 * attached.
 */
#include "web_address.h"

#include <gtest/gtest.h>

TEST(WebAddress, PlainHttpOnlyForThisMachine) {
  // Each case pairs an address with whether IsTransportAllowed should accept it.
  struct Case {
    const char* url;
    bool allowed;
  } cases[] = {
      {"https://portal.example.in/qvz", true},
      {"HTTPS://Portal.Example.In", true},
      {"http://127.0.0.1:18481/qvz", true},
      {"http://localhost/", true},
      {"http://LOCALHOST:9090", true},
      {"http://[::1]:8080/x", true},
      {"http://portal.example.in/qvz", false},
      {"http://127.0.0.1.example.in/", false},
      {"http://localhost@evil.example/", false},
      {"http://evil.example@127.0.0.1/", true},  // the host is the part after the user
      {"http://10.0.0.1/", false},
      {"ftp://127.0.0.1/", false},
      {"file:///etc/passwd", false},
      {"127.0.0.1:80", false},
      {"", false},
  };
  // Streaming the address makes a failing case name itself in the test output.
  for (const auto& c : cases) EXPECT_EQ(platform::IsTransportAllowed(c.url), c.allowed) << c.url;
}

TEST(WebAddress, TheWindowLoadsOnlyItsOwnPage) {
  EXPECT_TRUE(platform::WindowMayLoad("orvane://app/index.html", false));
  EXPECT_TRUE(platform::WindowMayLoad("orvane://app/", false));
  EXPECT_TRUE(platform::WindowMayLoad("about:blank", false));
  // A host that merely begins with "app" is another origin.
  EXPECT_FALSE(platform::WindowMayLoad("orvane://app.evil/index.html", false));
  EXPECT_FALSE(platform::WindowMayLoad("orvane://other/index.html", false));
  EXPECT_FALSE(platform::WindowMayLoad("https://portal.example.in/", false));
  EXPECT_FALSE(platform::WindowMayLoad("http://127.0.0.1:18481/", false));
  // Local files are refused even when a test driver is attached.
  EXPECT_FALSE(platform::WindowMayLoad("file:///home/user/Downloads/x.html", false));
  // A test driver may show its own pages from this machine, nothing else.
  EXPECT_TRUE(platform::WindowMayLoad("http://127.0.0.1:18481/", true));
  EXPECT_FALSE(platform::WindowMayLoad("https://portal.example.in/", true));
  EXPECT_FALSE(platform::WindowMayLoad("file:///tmp/x.html", true));
}
