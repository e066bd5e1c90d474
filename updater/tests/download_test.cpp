// The archive download against a local server: status, redirects, a broken
// body, the size cap and the digest, each leaving the folder untouched.
#include "archive.h"
#include "fetch.h"
#include "update.h"
#include "zip_maker.h"

#include <httplib.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;
using updater::download::ProgressWriter;

namespace {

// Fixture that runs an httplib server on a free loopback port, with one route per download
// outcome. It also makes a scratch folder that starts with a single file, so each test can check
// the folder afterwards.
class Server : public ::testing::Test {
 protected:
  void SetUp() override {
    // The archive holds one entry, orvane-next, which a successful install must leave beside the
    // existing file.
    zip_ = testzip::Make({{"orvane-next", "#!/bin/sh\n"}});
    srv_.Get("/ok.zip", [this](const httplib::Request& req, httplib::Response& res) {
      // Recorded so a test can check which Accept header the downloader sent, and whether this
      // route was asked at all.
      accept_ = req.get_header_value("Accept");
      res.set_content(zip_, "application/zip");
    });
    srv_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("<html>Not Found</html>", "text/html");
    });
    srv_.Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/ok.zip"); });
    srv_.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
    srv_.Get("/broken", [this](const httplib::Request&, httplib::Response& res) {
      // Declares the full archive length but writes only half and then returns false, so the
      // client sees the connection end short of the promised body.
      res.set_content_provider(zip_.size(), "application/zip", [this](size_t, size_t, httplib::DataSink& sink) {
        sink.write(zip_.data(), zip_.size() / 2);
        return false;  // the connection breaks off
      });
    });
    srv_.Get("/manifest", [](const httplib::Request&, httplib::Response& res) {
      res.status = 503;
      res.set_content(R"({"other":1})", "application/json");
    });
    // Binds to a port chosen at run time and keeps it in port_, from which URL() builds every
    // address.
    port_ = srv_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { srv_.listen_after_bind(); });
    while (!srv_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    char tmpl[] = "/tmp/updater-dl-XXXXXX";
    dir_ = mkdtemp(tmpl);
    // The folder starts with exactly one entry, which Entries() compares against after each
    // failure.
    std::ofstream(dir_ / "orvane") << "old";
  }
  void TearDown() override {
    // stop must come first: it ends listen_after_bind, without which join would block.
    srv_.stop();
    thread_.join();
    fs::remove_all(dir_);
  }
  std::string URL(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  // An empty digest becomes the real SHA-512 of zip_, and the sentinel size -2 becomes
  // zip_.size(). Any other size, such as 10, is passed through to test the cap.
  updater::download::UpdateResult Get(const std::string& path, ProgressWriter& pw, std::string digest = "",
                                      int64_t size = -2) {
    if (digest.empty()) digest = updater::download::Sha512Hex(zip_);
    return updater::download::Update(URL(path), pw, dir_.string(), digest,
                                      size == -2 ? static_cast<int64_t>(zip_.size()) : size);
  }
  // Counts the entries in dir_, so 1 means only the original orvane file is there.
  size_t Entries() const { return static_cast<size_t>(std::distance(fs::directory_iterator(dir_), {})); }

  httplib::Server srv_;
  std::thread thread_;
  int port_ = 0;
  fs::path dir_;
  std::string zip_;
  std::string accept_;
};

TEST_F(Server, InstallsAndCountsEveryByte) {
  ProgressWriter pw;
  auto r = Get("/ok.zip", pw);
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.name, "orvane-next");
  EXPECT_EQ(accept_, "application/octet-stream");
  // Every received byte reaches the progress meter, so the total equals the archive length.
  EXPECT_DOUBLE_EQ(pw.GetStatus().completedSize, static_cast<double>(zip_.size()));
  EXPECT_TRUE(fs::exists(dir_ / "orvane-next"));
}

TEST_F(Server, FollowsARedirect) {
  ProgressWriter pw;
  EXPECT_EQ(Get("/moved", pw).error, "");
}

TEST_F(Server, FailuresLeaveTheFolderAsItWas) {
  struct Case {
    const char* path;
    std::string digest;
    int64_t size;
    std::string error_start;
    // counted says whether any byte reached the meter. A 404, a redirect loop or an oversized
    // archive count none, while a broken body and a digest mismatch count what arrived.
    bool counted;
  };
  const Case cases[] = {
      {"/missing", "", -2, "failed to download a release file from " + URL("/missing") + ": not successful status 404", false},
      {"/loop", "", -2, "failed to download a release file from " + URL("/loop") + ": ", false},
      {"/broken", "", -2, "", true},
      {"/ok.zip", std::string(128, 'a'), -2, "the release archive's SHA-512 digest does not match", true},
      {"/ok.zip", "", 10, "failed to download a release file from " + URL("/ok.zip") + ": the archive is larger", false},
  };
  for (const auto& c : cases) {
    ProgressWriter pw;
    auto r = Get(c.path, pw, c.digest, c.size);
    EXPECT_NE(r.error, "") << c.path;
    // rfind at position 0 tests error_start as a prefix, so the empty prefix of /broken accepts
    // any error.
    EXPECT_EQ(r.error.rfind(c.error_start, 0), 0u) << c.path << ": " << r.error;
    EXPECT_EQ(pw.GetStatus().completedSize > 0, c.counted) << c.path;
    EXPECT_FALSE(pw.GetStatus().status);
    EXPECT_EQ(Entries(), 1u) << c.path;
  }
}

TEST_F(Server, ManifestFetchReadsAnyStatusAndReportsNoServer) {
  // The 503 body is still returned, so a bad status is not a failure for this fetch.
  auto r = updater::handlerequest::FetchData(URL("/manifest"));
  ASSERT_TRUE(r.body);
  EXPECT_EQ(*r.body, R"({"other":1})");
  // Nothing is expected to listen on port 1, so the request fails with no body and with the GET
  // error prefix.
  auto none = updater::handlerequest::FetchData("http://127.0.0.1:1/latest");
  EXPECT_FALSE(none.body);
  EXPECT_EQ(none.error.rfind("error making GET request: ", 0), 0u) << none.error;
}

// A server of its own on 127.0.0.2: on this machine, yet not an address
// plain http may be used for.
struct OtherHost {
  httplib::Server srv;
  std::thread thread;
  int port = 0;
  // Counts requests so a test can show that nothing reached this host.
  std::atomic<int> hits{0};
  explicit OtherHost(const std::string& body) {
    srv.Get("/ok.zip", [this, body](const httplib::Request&, httplib::Response& res) {
      ++hits;
      res.set_content(body, "application/zip");
    });
    port = srv.bind_to_any_port("127.0.0.2");
    thread = std::thread([this] { srv.listen_after_bind(); });
    while (!srv.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Stops before joining, in the same order as the fixture's TearDown.
  ~OtherHost() {
    srv.stop();
    thread.join();
  }
  std::string URL() const { return "http://127.0.0.2:" + std::to_string(port) + "/ok.zip"; }
};

TEST_F(Server, PlainHttpToAnotherHostIsRefusedUnsentEvenAfterARedirect) {
  OtherHost other(zip_);
  srv_.Get("/away", [&](const httplib::Request&, httplib::Response& res) { res.set_redirect(other.URL()); });
  ProgressWriter pw;
  auto direct = updater::download::Update(other.URL(), pw, dir_.string(), updater::download::Sha512Hex(zip_),
                                          static_cast<int64_t>(zip_.size()));
  EXPECT_NE(direct.error.find("plain http is used only on this machine"), std::string::npos) << direct.error;
  // A redirect from the local server to the other host must be refused as well.
  EXPECT_NE(Get("/away", pw).error, "");
  EXPECT_FALSE(updater::handlerequest::FetchData(other.URL()).body);
  // Zero hits shows that all three refusals happened before any request was sent.
  EXPECT_EQ(other.hits, 0);
  EXPECT_EQ(Entries(), 1u);
}

TEST_F(Server, NoRedirectLeavesHttps) {
  const std::string ca = (dir_ / "ca").string();
  // The path is quoted for the shell. The command must leave server.pem, server.key and ca.pem in
  // that folder, which the TLS server and the downloads below use.
  ASSERT_EQ(std::system((std::string(ORVANE_MAKE_TEST_CA) + " '" + ca + "'").c_str()), 0);
  httplib::SSLServer tls((ca + "/server.pem").c_str(), (ca + "/server.key").c_str());
  tls.Get("/ok.zip", [this](const httplib::Request&, httplib::Response& res) { res.set_content(zip_, "application/zip"); });
  tls.Get("/down", [this](const httplib::Request&, httplib::Response& res) { res.set_redirect(URL("/ok.zip")); });
  const int port = tls.bind_to_any_port("127.0.0.1");
  std::thread t([&] { tls.listen_after_bind(); });
  while (!tls.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  const std::string base = "https://127.0.0.1:" + std::to_string(port);
  const std::string digest = updater::download::Sha512Hex(zip_);
  const auto size = static_cast<int64_t>(zip_.size());
  ProgressWriter pw;
  // /down redirects from https to the fixture's plain http route. The last argument is the CA file
  // the download trusts for the generated certificate.
  auto down = updater::download::Update(base + "/down", pw, dir_.string(), digest, size, ca + "/ca.pem");
  EXPECT_NE(down.error, "");
  EXPECT_EQ(accept_, "") << "the plain http address was never asked";
  EXPECT_FALSE(fs::exists(dir_ / "orvane-next"));
  // The same server without the redirect installs: the refusal is the redirect's.
  auto direct = updater::download::Update(base + "/ok.zip", pw, dir_.string(), digest, size, ca + "/ca.pem");
  EXPECT_EQ(direct.error, "");
  EXPECT_TRUE(fs::exists(dir_ / "orvane-next"));
  // Stopped and joined before tls goes out of scope, since the thread still runs its listener.
  tls.stop();
  t.join();
}

}  // namespace
