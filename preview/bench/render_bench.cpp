// Renders a synthetic template of 4,000 actions over a full fixture record
// (parse included, as every preview parses anew) and prints the median time,
// then the time the converter takes for that HTML; then the median time of the
// whole ITR-2 preview of a full return with 1,000 Schedule 112A rows.
#include "../tests/fixture_form.h"
#include "preview.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

// The ITR-2 template over its full fixture grown to 1,000 Schedule 112A rows
// (decoding, parsing and execution; the converter apart).
bool BenchItr2() {
  // The fixture folder is a build-time macro.
  std::ifstream in(ORVANE_ITR2_FIXTURES "/itr2-full.json");
  std::stringstream text;
  text << in.rdbuf();
  // Parsing without a callback and without exceptions gives a discarded value instead of throwing
  // on bad JSON.
  nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
  if (j.is_discarded()) {
    std::fprintf(stderr, "itr2: cannot read the full fixture\n");
    return false;
  }
  // A reference into j, so the assignment and the push_back below rewrite the fixture in place.
  auto& rows = j["ITR"]["ITR2"]["Schedule112A"]["Schedule112ADtls"];
  // The first existing row is copied as the template before the array is emptied.
  const nlohmann::json row = rows.at(0);
  rows = nlohmann::json::array();
  for (int i = 0; i < 1000; ++i) {
    nlohmann::json r = row;
    // Distinct names and sale values make each of the 1,000 rows render differently.
    r["ShareUnitName"] = "SHARE " + std::to_string(i);
    r["TotSaleValue"] = 100000.0 + i;
    rows.push_back(std::move(r));
  }
  // The JSON is dumped once, so the timed runs measure only Create_HTML.
  const std::string json = j.dump();
  std::vector<double> ms;
  size_t bytes = 0;
  // With 11 sorted runs, ms[ms.size() / 2] is ms[5], the true median.
  for (int run = 0; run < 11; ++run) {
    auto t0 = std::chrono::steady_clock::now();
    auto r = preview::Create_HTML(json);
    auto t1 = std::chrono::steady_clock::now();
    if (!r.ok()) {
      std::fprintf(stderr, "itr2 render failed: %s\n", r.error.c_str());
      return false;
    }
    // Holds the HTML size of the last run for the report.
    bytes = r.html.size();
    ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
  }
  std::sort(ms.begin(), ms.end());
  std::printf("itr2: full return with 1000 Schedule 112A rows, %zu bytes of HTML, median %.1f ms (min %.1f, max %.1f) "
              "over %zu runs; target < 500 ms\n",
              bytes, ms[ms.size() / 2], ms.front(), ms.back(), ms.size());
  return true;
}

int main(int argc, char** argv) {
  const int kRows = 25;  // rows in the list each of the 250 range blocks walks
  std::string json = R"({"ITR":{"ITR1":{"Form_ITR1":{"FormName":"ITR-1"},"PersonalInfo":{"Name":"Asha & Co","PAN":"ABCDE1234F",)"
                     R"("AadhaarCardNo":"123456789012","DOB":"1980-04-01","StateCode":"08","Address":{"City":"Jaipur","PinCode":302001}},)"
                     R"("ReturnFileSec":11,"GrossSalary":1234567.89,"Rate":12.25,"Flag":"Y","Rows":[)";
  // A comma goes before every row but the first; std::to_string prints six decimals, for example
  // 1000.500000 for i = 1.
  for (int i = 0; i < kRows; ++i) json += (i ? "," : "") + std::string(R"({"Amount":)") + std::to_string(i * 1000.5) + R"(,"Desc":"row","Code":"X"})";
  json += "]}}}";

  // 4,000 parsed actions: 250 written-out blocks of 16, each also walking the row list.
  std::string body = "<html><body>";
  int actions = 0;
  // Sixteen actions per block, so the loop stops after 250 blocks at exactly 4,000.
  while (actions < 4000) {
    body += R"(<table><tr><td>{{printAmount .GrossSalary}}</td><td>{{printNumber .ReturnFileSec}}</td>)"
            R"(<td>{{getEnum "PersonalInfo.StateCode" .PersonalInfo.StateCode}}</td>)"
            R"(<td>{{getEnumWithVal "ReturnFileSec" .ReturnFileSec}}</td><td>{{.PersonalInfo.Name}}</td>)"
            R"(<td><input type="checkbox" {{comp .Flag "Y"}}></td><td>{{printMaskedAadharNo .PersonalInfo.AadhaarCardNo}}</td>)"
            R"({{if ne (printNumber .PersonalInfo.DOB) ""}}<td>{{printNumber .PersonalInfo.DOB}}</td>{{end}})"
            R"({{$i := 0}}{{range .Rows}}{{$i = incr $i}}{{end}}<td>{{$i}}</td>)"
            R"({{with .PersonalInfo.Address}}<td>{{.City}}</td>{{end}}</tr></table>)";
    actions += 16;
  }
  body += "</body></html>";

  std::vector<double> ms;
  std::string html;
  // With 31 runs, the median is the 16th sorted time, at index 15.
  for (int run = 0; run < 31; ++run) {
    auto t0 = std::chrono::steady_clock::now();
    // The body is wrapped in a "base" definition as the template source for renderTemplate.
    auto r = preview::renderTemplate(json, "{{define \"base\"}}" + body + "{{end}}", "ITR1", fixture::kSchema, fixture::kEnums);
    auto t1 = std::chrono::steady_clock::now();
    if (!r.ok()) {
      std::fprintf(stderr, "render failed: %s\n", r.error.c_str());
      return 1;
    }
    // The last run's HTML is kept for the PDF conversion timed below.
    html = std::move(r.html);
    ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
  }
  std::sort(ms.begin(), ms.end());
  std::printf("render: %d actions, %d rows per list, %zu bytes of HTML, median %.2f ms (min %.2f, max %.2f) over %zu runs; target < 10 ms\n",
              actions, kRows, html.size(), ms[ms.size() / 2], ms.front(), ms.back(), ms.size());

  if (!BenchItr2()) return 1;

  // The full ITR-3 fixture through the real form: parse, decode and render.
  std::ifstream itr3_in(ORVANE_ITR3_FIXTURES "/itr3-full.json", std::ios::binary);
  std::stringstream itr3_json;
  itr3_json << itr3_in.rdbuf();
  std::vector<double> itr3_ms;
  std::string itr3_html;
  // Each run reads the whole ITR-3 text again through Create_HTML, so its time includes parsing
  // and decoding.
  for (int run = 0; run < 31; ++run) {
    auto t0 = std::chrono::steady_clock::now();
    auto r = preview::Create_HTML(itr3_json.str());
    auto t1 = std::chrono::steady_clock::now();
    if (!r.ok()) {
      std::fprintf(stderr, "ITR-3 render failed: %s\n", r.error.c_str());
      return 1;
    }
    itr3_html = std::move(r.html);
    itr3_ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
  }
  std::sort(itr3_ms.begin(), itr3_ms.end());
  std::printf("render ITR-3 full fixture: %zu bytes of HTML, median %.2f ms (min %.2f, max %.2f) over %zu runs; target < 50 ms\n",
              itr3_html.size(), itr3_ms[itr3_ms.size() / 2], itr3_ms.front(), itr3_ms.back(), itr3_ms.size());

  // An optional first argument names a folder that already holds the converter.
  std::string converter_dir = argc > 1 ? argv[1] : "";
  if (converter_dir.empty()) {
    // mkdtemp replaces the XXXXXX in place with a unique name and creates the directory.
    char tmpl[] = "/tmp/orvane-bench-XXXXXX";
    if (!mkdtemp(tmpl)) return 1;
    converter_dir = tmpl;
    // ConvertHTMLToPDF is given a folder, so a link to the system wkhtmltopdf is placed in the new
    // temporary one.
    std::filesystem::create_symlink("/usr/bin/wkhtmltopdf", converter_dir + "/wkhtmltopdf");
  }
  // Both conversions write to this same path, so the ITR-3 PDF replaces the first one.
  std::string pdf = converter_dir + "/bench.pdf";
  auto t0 = std::chrono::steady_clock::now();
  auto err = preview::ConvertHTMLToPDF(converter_dir, html, pdf);
  auto t1 = std::chrono::steady_clock::now();
  if (err) {
    std::printf("pdf: failed: %s\n", err->c_str());
  } else {
    // The PDF size is read from the file just written.
    std::printf("pdf: %zu bytes of PDF in %.0f ms\n", static_cast<size_t>(std::filesystem::file_size(pdf)),
                std::chrono::duration<double, std::milli>(t1 - t0).count());
  }
  t0 = std::chrono::steady_clock::now();
  err = preview::ConvertHTMLToPDF(converter_dir, itr3_html, pdf);
  t1 = std::chrono::steady_clock::now();
  if (err) {
    std::printf("pdf ITR-3: failed: %s\n", err->c_str());
  } else {
    std::printf("pdf ITR-3: %zu bytes of PDF in %.0f ms\n", static_cast<size_t>(std::filesystem::file_size(pdf)),
                std::chrono::duration<double, std::milli>(t1 - t0).count());
  }
  std::filesystem::remove(pdf);
  // Only a folder this program created is removed; a folder given on the command line keeps
  // everything except bench.pdf.
  if (argc <= 1) std::filesystem::remove_all(converter_dir);
  return 0;
}
