// The relay against a scripted portal on 127.0.0.1.
#include "paths.h"
#include "relay.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/resource.h>
#include <zlib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

namespace fs = std::filesystem;
using host::Relay;

namespace {

// One request as the fake received it; a multimap keeps every value of a repeated header.
struct Seen {
  std::string path;
  std::multimap<std::string, std::string> headers;  // names lower-cased, transport-only ones dropped
  std::string body;
};

class FakePortal {
 public:
  FakePortal() {
    // Binds to a free loopback port and then serves on a thread; the constructor waits until the
    // server is running, so the first request is not refused.
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Stops the server before joining, because listen_after_bind returns only after stop.
  ~FakePortal() {
    server.stop();
    thread.join();
  }
  // Scripts a reply for POSTs to the path pattern, recording each request first.
  void On(const std::string& pattern, std::function<void(const httplib::Request&, httplib::Response&)> reply) {
    // Handlers run on server threads, so each record is added under mu, and Last and Count read
    // under the same lock.
    server.Post(pattern, [this, reply](const httplib::Request& req, httplib::Response& res) {
      Seen s{req.path, {}, req.body};
      for (const auto& [k, v] : req.headers) {
        std::string name = k;
        for (auto& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        // These names hold connection details that the server library adds for handlers; dropping
        // them leaves only what the relay sent.
        if (name == "remote_addr" || name == "remote_port" || name == "local_addr" || name == "local_port") continue;
        s.headers.emplace(name, v);
      }
      {
        std::lock_guard<std::mutex> lock(mu);
        seen.push_back(std::move(s));
      }
      reply(req, res);
    });
  }
  std::string Base(const std::string& word = "/qvz") const { return "http://127.0.0.1:" + std::to_string(port) + word; }
  Seen Last() {
    std::lock_guard<std::mutex> lock(mu);
    return seen.back();
  }
  size_t Count() {
    std::lock_guard<std::mutex> lock(mu);
    return seen.size();
  }

  httplib::Server server;
  int port = 0;
  std::thread thread;
  std::mutex mu;
  std::vector<Seen> seen;
};

// Three environments share one fake server under different path prefixes, and the signing service
// sits under /signer on it. Connect and total limits of 2 s and a stall limit of 1 s keep failure
// cases short.
host::RelayConfig ConfigFor(const FakePortal& p) {
  host::RelayConfig c;
  c.portal_bases = {{"prod", p.Base("/qvz")}, {"uat", p.Base("/qvzuat")}, {"sit", p.Base("/qvzsit")}};
  c.signing_service = "http://127.0.0.1:" + std::to_string(p.port) + "/signer";
  c.post.connect_timeout_s = 2;
  c.post.stall_timeout_s = 1;
  c.post.total_timeout_s = 2;
  c.post.user_agent = "Orvane/test";
  return c;
}

std::string Header(const Seen& s, const std::string& name) {
  auto it = s.headers.find(name);
  return it == s.headers.end() ? "<none>" : it->second;
}

// Names come in the multimap's sorted order, one per value.
std::vector<std::string> HeaderNames(const Seen& s) {
  std::vector<std::string> out;
  for (const auto& [k, v] : s.headers) out.push_back(k);
  return out;
}

struct TempHome {
  fs::path root = fs::temp_directory_path() / ("orvane-relay-" + std::to_string(getpid()));
  TempHome() { fs::create_directories(root / "Downloads"); }
  ~TempHome() { fs::remove_all(root); }
};

}  // namespace

TEST(Relay, SendsExactlyTheHeadersAndBodyAndAnswersTheReply) {
  FakePortal p;
  p.On("/qvz/itrweb/auth/v0.1/returns/validate/wzrd", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"ackNum":"1"})", "application/json");
  });
  Relay r(ConfigFor(p));
  EXPECT_EQ(r.HandleAPI("prod", "ValidateReturn", R"({"a": 1})", "false"), R"({"ackNum":"1"})");
  auto s = p.Last();
  EXPECT_EQ(s.body, R"({"a": 1})");
  // Exactly these six headers go out; the flag argument travels as
  // access-control-allow-credentials.
  EXPECT_EQ(HeaderNames(s), (std::vector<std::string>{"accept-encoding", "access-control-allow-credentials",
                                                      "content-length", "content-type", "host", "user-agent"}));
  EXPECT_EQ(Header(s, "access-control-allow-credentials"), "false");
  EXPECT_EQ(Header(s, "content-type"), "application/json");
  // The flag goes out as received, even when it is not "true" or "false".
  r.HandleAPI("prod", "ValidateReturn", "{}", "yes");
  EXPECT_EQ(Header(p.Last(), "access-control-allow-credentials"), "yes");
  // The jar is still empty, so no cookie header is sent.
  EXPECT_EQ(Header(p.Last(), "cookie"), "<none>");
}

TEST(Relay, LoginCookiesGoOutInOrderAndAreReplacedInPlace) {
  FakePortal p;
  p.On("/qvz/loginapi/login", [](const httplib::Request&, httplib::Response& res) {
    // Two Set-Cookie headers in one reply; only name=value is kept, so Path and HttpOnly never go
    // back out.
    res.set_header("Set-Cookie", "SESSION=s1; Path=/; HttpOnly");
    res.set_header("Set-Cookie", "XSRF=x1");
    res.set_content("{}", "application/json");
  });
  p.On("/qvz/servicesapi/auth/saveEntity", [](const httplib::Request& req, httplib::Response& res) {
    // Without a session cookie the fake answers 401, which the relay turns into "error".
    if (req.get_header_value("Cookie").find("SESSION=") == std::string::npos) {
      res.status = 401;
      return;
    }
    res.set_header("Set-Cookie", "SESSION=s2");
    res.set_content("saved", "text/plain");
  });
  Relay r(ConfigFor(p));
  EXPECT_EQ(r.HandleAPI("prod", "SaveEntity", "{}", "true"), "error") << "no session yet";
  // A call with "false" sends no cookie but still keeps what its reply sets.
  EXPECT_EQ(r.HandleAPI("prod", "Login", "{}", "false"), "{}");
  EXPECT_EQ(Header(p.Last(), "cookie"), "<none>");
  EXPECT_EQ(r.HandleAPI("prod", "SaveEntity", "{}", "true"), "saved");
  // Cookies go out in the order first received, joined by "; ".
  EXPECT_EQ(Header(p.Last(), "cookie"), "SESSION=s1; XSRF=x1");
  EXPECT_EQ(r.HandleAPI("prod", "SaveEntity", "{}", "true"), "saved");
  // The new SESSION value takes the old one's place, so XSRF stays second.
  EXPECT_EQ(Header(p.Last(), "cookie"), "SESSION=s2; XSRF=x1");
  // With the flag "false" no cookie goes out, so the fake refuses the call.
  EXPECT_EQ(r.HandleAPI("prod", "SaveEntity", "{}", "false"), "error");
}

TEST(Relay, FailuresAnswerError) {
  FakePortal p;
  p.On("/qvz/itrweb/auth/v0.1/returns/submit/wzrd", [](const httplib::Request&, httplib::Response& res) {
    res.status = 500;
    res.set_header("Set-Cookie", "AFTER500=1");
    res.set_content(R"({"errors":["bad"]})", "application/json");
  });
  // Sleeps 2.5 s, past both the 1 s stall limit and the 2 s total limit.
  p.On("/qvz/itrweb/auth/v0.1/returns/getPrefillCurrentYr",
                [](const httplib::Request&, httplib::Response& res) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(2500));
                  res.set_content("late", "text/plain");
                });
  p.On("/qvz/loginapi/login", [](const httplib::Request&, httplib::Response& res) {
    res.status = 302;
    res.set_header("Location", "/qvz/servicesapi/auth/saveEntity");
  });
  Relay r(ConfigFor(p));
  EXPECT_EQ(r.HandleAPI("prod", "SubmitReturn", "{}", "true"), "error");
  EXPECT_EQ(r.Jar().CookieHeader(), "AFTER500=1") << "cookies of a failed reply are still kept";
  EXPECT_EQ(r.HandleAPI("prod", "GetPrefill", "{}", "true"), "error") << "stalled reply";
  EXPECT_EQ(r.HandleAPI("prod", "Login", "{}", "true"), "error") << "redirects are not followed";
  EXPECT_EQ(r.HandleAPI("nowhere", "Login", "{}", "true"), "error");
  EXPECT_EQ(r.HandleAPI("prod", "NoSuchOperation", "{}", "true"), "error");
  const size_t sent = p.Count();
  // The ackNum value is copied into a header, where CR LF would start a new header line; the
  // unchanged count shows nothing was sent.
  EXPECT_EQ(r.HandleEAPI(p.Base() + "/x", R"({"ackNum":"1\r\nX-Evil: 1"})", "true"), "error");
  EXPECT_EQ(p.Count(), sent) << "a header value with a line break is never sent";

  auto c = ConfigFor(p);
  // Stopping the server before building the relay makes every later connect fail.
  p.server.stop();
  Relay closed(c);
  EXPECT_EQ(closed.HandleAPI("prod", "Login", "{}", "true"), "error") << "connection refused";
  TempHome h;
  // Document calls report failure as "err:Internal Server Error" instead of "error".
  EXPECT_EQ(closed.HandleDAPI("prod", "AckPDF", "{}", "true", h.root.string()), "err:Internal Server Error");
}

TEST(Relay, DocumentsLandInDownloadsUnderTheirNames) {
  FakePortal p;
  p.On("/qvz/itrweb/auth/v0.1/returns/itrv", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("%PDF-itrv", "application/pdf");
  });
  p.On("/qvz/itrweb/auth/v0.1/returns/pdf", [](const httplib::Request& req, httplib::Response& res) {
    // The server library matches header names without case, so the relay's acknum header is read
    // as Acknum.
    if (req.get_header_value("Acknum") == "404") res.status = 404;
    res.set_content("%PDF-ack", "application/pdf");
  });
  TempHome h;
  const std::string home = h.root.string();
  Relay r(ConfigFor(p));
  const std::string body = R"({"ackNum":"123","ay":"2026","loggedInUserId":"ABCDE1234F"})";
  EXPECT_EQ(r.HandleDAPI("prod", "VerificationPDF", body, "true", home),
            home + "/Downloads/ITR-V_ABCDE1234F_2026_123.pdf");
  // The body's ackNum also goes out as an acknum header.
  EXPECT_EQ(Header(p.Last(), "acknum"), "123");
  EXPECT_EQ(*platform::ReadWholeFile(home + "/Downloads/ITR-V_ABCDE1234F_2026_123.pdf"), "%PDF-itrv");
  EXPECT_EQ(r.HandleDAPI("prod", "AckPDF", body, "true", home), home + "/Downloads/ACK123.pdf");
  // A body that is not JSON still downloads, under ACK.pdf, and sends no acknum header.
  EXPECT_EQ(r.HandleDAPI("prod", "ReceiptPDF", "not json", "true", home), home + "/Downloads/ACK.pdf");
  EXPECT_EQ(Header(p.Last(), "acknum"), "<none>");
  // A 404 reply writes no file.
  EXPECT_EQ(r.HandleDAPI("prod", "AckPDF", R"({"ackNum":"404"})", "true", home), "err:Internal Server Error");
  EXPECT_FALSE(fs::exists(home + "/Downloads/ACK404.pdf"));
  // Login has no document path, so it fails the same way.
  EXPECT_EQ(r.HandleDAPI("prod", "Login", body, "true", home), "err:Internal Server Error");
  fs::remove_all(h.root / "Downloads");
  // The reply arrives, but with Downloads removed it cannot be written.
  EXPECT_EQ(r.HandleDAPI("prod", "AckPDF", body, "true", home), "err:not allowed to write onto the folder");
}

TEST(Relay, ADocumentReplyThatIsNoPDFIsNeverSaved) {
  FakePortal p;
  std::string reply;
  p.On("/qvz/itrweb/auth/v0.1/returns/itrv", [&reply](const httplib::Request&, httplib::Response& res) {
    res.set_content(reply, "application/pdf");
  });
  TempHome h;
  const std::string home = h.root.string();
  Relay r(ConfigFor(p));
  const std::string body = R"({"ackNum":"123","ay":"2026","loggedInUserId":"ABCDE1234F"})";
  // Only a reply starting exactly with "%PDF-" is saved; an HTML page, an empty body, JSON, a bare
  // "%PDF" and one with a leading space are each refused without a file.
  for (const std::string bad : {"<html><body>Service Unavailable</body></html>", "", R"({"messages":[{"type":"ERROR"}]})",
                                "%PDF", " %PDF-1.7"}) {
    reply = bad;
    EXPECT_EQ(r.HandleDAPI("prod", "VerificationPDF", body, "true", home), host::kDocumentNotPDF) << bad;
    EXPECT_FALSE(fs::exists(home + "/Downloads/ITR-V_ABCDE1234F_2026_123.pdf")) << bad;
  }
  reply = "%PDF-1.7\n";
  // "%PDF-1.7" followed by a newline is accepted and saved.
  EXPECT_EQ(r.HandleDAPI("prod", "VerificationPDF", body, "true", home), home + "/Downloads/ITR-V_ABCDE1234F_2026_123.pdf");
}

TEST(Relay, AddressCallsReachOnlyThePortalAndTheSigningService) {
  FakePortal p;
  auto echo = [](const httplib::Request& req, httplib::Response& res) {
    res.set_header("Set-Cookie", "FROM=" + std::string(req.path.find("/signer") == 0 ? "signer" : "portal"));
    res.set_content("ok:" + req.path, "text/plain");
  };
  // Answers any path; the Set-Cookie marks whether the request reached the signer prefix or any
  // other path.
  p.On(R"(/.*)", echo);
  Relay r(ConfigFor(p));
  // Seeds the jar directly, with the third field left empty.
  r.Jar().Merge({{"SESSION", "s1", ""}});
  // An address under the uat base gets the jar's cookies and an acknum header from the body, and
  // its Set-Cookie is merged into the jar.
  EXPECT_EQ(r.HandleEAPI(p.Base("/qvzuat") + "/verificationservices/auth/x", R"({"ackNum":"7"})", "true"),
            "ok:/qvzuat/verificationservices/auth/x");
  EXPECT_EQ(Header(p.Last(), "cookie"), "SESSION=s1");
  EXPECT_EQ(Header(p.Last(), "acknum"), "7");
  EXPECT_EQ(r.Jar().CookieHeader(), "SESSION=s1; FROM=portal");
  const std::string signer = "http://127.0.0.1:" + std::to_string(p.port) + "/signer/token";
  EXPECT_EQ(r.HandleEAPI(signer, "{}", "true"), "ok:/signer/token");
  EXPECT_EQ(Header(p.Last(), "cookie"), "<none>") << "portal cookies never go to the signing service";
  EXPECT_EQ(r.Jar().CookieHeader(), "SESSION=s1; FROM=portal") << "nor does it feed the jar";
  const size_t sent = p.Count();
  // A look-alike prefix, another path on the same host, a ".." escape, a file URL and text that is
  // no address all fail before anything is sent, as the unchanged count shows.
  for (const std::string& bad : {p.Base("/qvzfake") + "/x", "http://127.0.0.1:" + std::to_string(p.port) + "/other",
                                 p.Base("/qvz") + "/../other", std::string("file:///etc/passwd"),
                                 std::string("not an address")})
    EXPECT_EQ(r.HandleEAPI(bad, "{}", "true"), "error") << bad;
  EXPECT_EQ(p.Count(), sent);
}

TEST(Relay, HttpsIsCheckedAndATestAuthorityIsTrustedOnlyWhenNamed) {
  TempHome h;
  const std::string dir = (h.root / "ca").string();
  // The macro names a command run with dir as its argument; it must leave ca.pem, server.pem and
  // server.key there.
  ASSERT_EQ(std::system((std::string(ORVANE_MAKE_TEST_CA) + " '" + dir + "'").c_str()), 0);
  httplib::SSLServer server((dir + "/server.pem").c_str(), (dir + "/server.key").c_str());
  server.Post("/qvz/loginapi/login", [](const httplib::Request&, httplib::Response& res) {
    res.set_header("Set-Cookie", "S=1");
    res.set_content("secure", "text/plain");
  });
  int port = server.bind_to_any_port("127.0.0.1");
  std::thread t([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  host::RelayConfig c;
  c.portal_bases = {{"prod", "https://127.0.0.1:" + std::to_string(port) + "/qvz"}};
  c.post.connect_timeout_s = 2;
  c.post.stall_timeout_s = 2;
  Relay untrusting(c);
  // Without ca_file the server's certificate is rejected, and no cookie is kept from the failed
  // call.
  EXPECT_EQ(untrusting.HandleAPI("prod", "Login", "{}", "false"), "error") << "unknown authority refused";
  EXPECT_EQ(untrusting.Jar().CookieHeader(), "");
  // Naming the test authority's file makes the same call succeed and keep its cookie.
  c.post.ca_file = dir + "/ca.pem";
  Relay trusting(c);
  EXPECT_EQ(trusting.HandleAPI("prod", "Login", "{}", "false"), "secure");
  EXPECT_EQ(trusting.Jar().CookieHeader(), "S=1");
  server.stop();
  t.join();
}

TEST(Relay, AReplyThatIsNotUtf8TextIsAFailedReply) {
  FakePortal p;
  p.On("/qvz/loginapi/login", [](const httplib::Request&, httplib::Response& res) {
    // "\xff\xfe" is not valid UTF-8, and "\xc3\x28" is a lead byte followed by a byte that cannot
    // continue it; both replies fail whole instead of being repaired.
    res.set_content("{\"a\":\"\xff\xfe\"}", "application/json");
  });
  p.On("/signer/sign", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("{\"s\":\"\xc3\x28\"}", "application/json");
  });
  p.On("/qvz/servicesapi/auth/saveEntity", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("{\"name\":\"\xe0\xa4\x85\xe0\xa4\x9c\"}", "application/json");  // Devanagari stays as it is
  });
  Relay r(ConfigFor(p));
  EXPECT_EQ(r.HandleAPI("prod", "Login", "{}", "true"), "error");
  EXPECT_EQ(r.HandleEAPI("http://127.0.0.1:" + std::to_string(p.port) + "/signer/sign", "{}", "false"), "error");
  EXPECT_EQ(r.HandleAPI("prod", "SaveEntity", "{}", "true"), "{\"name\":\"\xe0\xa4\x85\xe0\xa4\x9c\"}");
}

TEST(Relay, PlainHttpReachesOnlyThisMachine) {
  host::RelayConfig c;
  c.portal_bases = {{"prod", "http://portal.example.invalid/qvz"}};
  c.signing_service = "http://signer.example.invalid";
  c.post.connect_timeout_s = 1;
  Relay r(c);
  ::testing::internal::CaptureStderr();
  // All three calls target plain http on another machine: one by route and two by address.
  EXPECT_EQ(r.HandleAPI("prod", "Login", "{}", "true"), "error");
  EXPECT_EQ(r.HandleEAPI("http://portal.example.invalid/qvz/x", "{}", "true"), "error");
  EXPECT_EQ(r.HandleEAPI("http://signer.example.invalid/sign", "{}", "false"), "error");
  const std::string log = ::testing::internal::GetCapturedStderr();
  // Refused before any connection is tried, not merely unanswered.
  size_t refusals = 0;
  // Counts occurrences of the refusal text; three, one per call, show each call was stopped for
  // being plain http before any connect.
  for (size_t at = 0; (at = log.find("refused: plain http", at)) != std::string::npos; ++at) ++refusals;
  EXPECT_EQ(refusals, 3u) << log;
}

TEST(Relay, ACallEndsAtItsLimitFromTheStartEvenWhileBytesTrickleIn) {
  FakePortal p;
  std::atomic<bool> stop{false};
  // A byte every 300 ms: the stall clock (5 s here) never runs out, only the call's own limit (2 s) does.
  p.On("/qvz/itrweb/auth/v0.1/returns/validate/wzrd", [&stop](const httplib::Request&, httplib::Response& res) {
    res.set_chunked_content_provider("application/json", [&stop](size_t, httplib::DataSink& sink) {
      if (stop) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      return sink.write(" ", 1);
    });
  });
  auto c = ConfigFor(p);
  // The stall limit is raised above the call limit, so only the 2 s total limit can end the call.
  c.post.stall_timeout_s = 5;
  Relay r(c);
  auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(r.HandleAPI("prod", "ValidateReturn", "{}", "true"), "error");
  auto took = std::chrono::steady_clock::now() - started;
  // Setting stop lets the chunk provider return false, so the fake can shut down.
  stop = true;
  // Between 1.9 s and 3.5 s: the 2 s total limit plus slack, while a stall clock reset by every
  // byte would never fire.
  EXPECT_GE(took, std::chrono::milliseconds(1900));
  EXPECT_LT(took, std::chrono::milliseconds(3500)) << "the limit runs from the start, not from the last byte";
}

TEST(Relay, APartOfAReplyIsNeverHandedOnAsTheReply) {
  FakePortal p;
  // The server promises 100 bytes, sends 14 and hangs up.
  p.On("/qvz/itrweb/auth/v0.1/returns/validate/wzrd", [](const httplib::Request&, httplib::Response& res) {
    // Declares 100 bytes in Content-Length but writes 14 and returns false, which ends the reply
    // short.
    res.set_content_provider(100, "application/json", [](size_t offset, size_t, httplib::DataSink& sink) {
      if (offset > 0) return false;
      sink.write(R"({"arnNumber":)", 14);
      return false;
    });
  });
  Relay r(ConfigFor(p));
  EXPECT_EQ(r.HandleAPI("prod", "ValidateReturn", "{}", "true"), "error");
  // The address route must fail the same way.
  EXPECT_EQ(r.HandleEAPI(p.Base() + "/itrweb/auth/v0.1/returns/validate/wzrd", "{}", "true"), "error");
}

namespace {
// A gzip stream of `zeros` zero bytes, made a megabyte at a time.
std::string GzipOfZeros(size_t zeros) {
  z_stream z{};
  // Level 1; window bits 15 + 16 select a gzip header and trailer; memory level 9.
  deflateInit2(&z, 1, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
  std::string in(1 << 20, '\0'), out;
  char buf[1 << 16];
  // Feeds the same 1 MiB zero buffer again and again, 1024 times for 1 GiB, and sends the last
  // chunk with Z_FINISH. Each chunk's output is drained until deflate leaves space in buf.
  for (size_t left = zeros; left > 0 || z.avail_in > 0;) {
    size_t take = std::min(left, in.size());
    left -= take;
    z.next_in = reinterpret_cast<Bytef*>(in.data());
    z.avail_in = static_cast<uInt>(take);
    int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
    do {
      z.next_out = reinterpret_cast<Bytef*>(buf);
      z.avail_out = sizeof buf;
      deflate(&z, flush);
      out.append(buf, sizeof buf - z.avail_out);
    } while (z.avail_out == 0);
    if (flush == Z_FINISH) break;
  }
  deflateEnd(&z);
  return out;
}

// Peak resident size of this process; on Linux getrusage reports it in kilobytes.
long PeakKilobytes() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}
}  // namespace

TEST(Relay, AReplyIsBoundedInSizeAfterDecompression) {
  FakePortal p;
  // 1 GiB of zeros compresses to well under 8 MiB.
  const std::string bomb = GzipOfZeros(size_t{1} << 30);
  ASSERT_LT(bomb.size(), 8u << 20) << "a small reply that inflates to 1 GB";
  p.On("/qvz/itrweb/auth/v0.1/returns/getPrefillCurrentYr", [&bomb](const httplib::Request&, httplib::Response& res) {
    res.set_header("Content-Encoding", "gzip");
    res.set_content(bomb, "application/octet-stream");
  });
  // 2 MiB plus one byte, one past the bound.
  const std::string plain((2 << 20) + 1, 'x');
  p.On("/qvz/itrweb/auth/v0.1/returns/submit/wzrd", [&plain](const httplib::Request&, httplib::Response& res) {
    res.set_content(plain, "application/octet-stream");
  });
  // Exactly 2 MiB, the bound itself.
  const std::string fits(2 << 20, 'y');
  p.On("/qvz/itrweb/auth/v0.1/returns/validate/wzrd", [&fits](const httplib::Request&, httplib::Response& res) {
    res.set_content(fits, "application/octet-stream");
  });
  auto c = ConfigFor(p);
  c.post.total_timeout_s = 30;
  // The bound of 2 MiB (2097152 bytes) applies to the decoded reply, not to the bytes on the wire.
  c.post.max_body_bytes = 2 << 20;
  Relay r(c);
  const long before = PeakKilobytes();
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(r.HandleAPI("prod", "GetPrefill", "{}", "true"), "error");
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10)) << "ended at the bound, not the clock";
  // Peak memory grows by less than 200 MiB (200 * 1024 KB), far below the 1 GiB the reply would
  // inflate to.
  EXPECT_LT(PeakKilobytes() - before, 200 * 1024) << "the inflated reply is never held";
  EXPECT_EQ(r.LastFailure(), "reply_too_large");
  EXPECT_EQ(r.HandleAPI("prod", "SubmitReturn", "{}", "true"), "error") << "one byte past the bound";
  EXPECT_EQ(r.LastFailure(), "reply_too_large");
  EXPECT_EQ(r.HandleAPI("prod", "ValidateReturn", "{}", "true"), fits) << "a reply at the bound is whole";
  EXPECT_EQ(r.HandleAPI("prod", "Login", "{}", "true"), "error") << "no route: the fake answers 404";
  // LastFailure names the kind of the latest failure, so the fake's 404 counts as no_answer and
  // not reply_too_large.
  EXPECT_EQ(r.LastFailure(), "no_answer") << "a failure of another kind is not called too large";
}
