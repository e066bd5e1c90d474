// One SaveDraft with 200 drafts of 50 KB in the store: median of 20 saves.
#include "draft_store.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <unistd.h>
#include <vector>

int main() {
  namespace fs = std::filesystem;
  // The folder name includes the process ID, so runs at the same time do not share a store.
  fs::path dir = fs::temp_directory_path() / ("orvane-bench-" + std::to_string(getpid()));
  fs::create_directories(dir);
  host::DraftStore store;
  store.Load(dir.string());
  // A fixed seed makes every run write the same texts.
  std::mt19937 rng(1);
  const char* b64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  auto text = [&](size_t n) {
    std::string s(n, 'A');
    for (auto& c : s) c = b64[rng() % 64];
    return s;
  };
  // These 199 drafts plus the one saved in the timed loop make the 200 of the report. The timed
  // key differs from all of them.
  for (int i = 0; i < 199; ++i) store.SaveDraft("ABCDE" + std::to_string(1000 + i) + "F_FORM_ITR1_26-27", text(50 * 1024), text(200));
  std::vector<double> ms;
  for (int run = 0; run < 20; ++run) {
    // A fresh value is built before the clock starts, so text generation is not timed.
    std::string value = text(50 * 1024);
    auto t0 = std::chrono::steady_clock::now();
    store.SaveDraft("ZZZZZ9999Z_FORM_ITR1_26-27", value, "{}");
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  // With 20 sorted times, the median is the mean of the tenth and eleventh, at indices 9 and 10.
  std::sort(ms.begin(), ms.end());
  std::printf("SaveDraft with 200 drafts of 50 KB (%.1f MB file): median %.1f ms, min %.1f ms, max %.1f ms (target < 100 ms)\n",
              fs::file_size(dir / "info.data") / 1e6, (ms[9] + ms[10]) / 2, ms.front(), ms.back());
  fs::remove_all(dir);
  return 0;
}
