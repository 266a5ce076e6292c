#include "assembly/booktext.h"

#include "assembly/deferredhost.h"
#include "assembly/host.h"
#include "assembly/jobpool.h"
#include "assembly/normalize.h"
#include "assembly/textdecode.h"
#include "assembly/textpaths.h"
#include "platform/system/codepage.h"
#include "platform/system/wholefile.h"

#include <algorithm>
#include <optional>
#include <thread>

namespace assembly {

namespace {

const char kSeparator[] = "-------------------";

void ReportUnreadable(BuildHost& host, const std::string& path) {
  host.ShowNamedMessage("UnableToOpenFile", {platform::TMessage().Path(path)}, "FatalErrorTitle", MessageIcon::Error);
  host.RequestTerminate();
}

void WarnOfLost(BuildHost& host, const std::string& path, std::size_t lost, int codePage) {
  if (lost == 0) return;
  const int cp = platform::AnsiCodePage();
  host.ShowNamedMessage(lost == 1 ? "UnholdableCharacter" : "UnholdableCharacters",
                        {platform::TMessage().Path(path), platform::TMessage(std::to_string(lost), cp),
                         platform::TMessage(std::to_string(codePage), cp)},
                        "WarningTitle", MessageIcon::Warning);
}

// Converts a list of pictures on worker threads, taking them in list order. The calling thread
// takes each result in turn (Take waits for it) and makes its host calls.
class PicturePool {
public:
  PicturePool(std::vector<std::string> paths, const HostedPictureConverter& convert, unsigned threads,
              const platform::TNamedTexts& texts)
      : convert_(convert) {
    jobs_.reserve(paths.size());
    for (std::string& path : paths) jobs_.push_back(Job{std::move(path), false, {}, DeferredHost(texts)});
    pool_.emplace(
        jobs_.size(),
        [this](std::size_t i) { jobs_[i].Converted = convert_(jobs_[i].Path, jobs_[i].Png, jobs_[i].Host); }, threads);
  }

  // The result for the next picture of the list when it is `path`; nothing once the book asks
  // for another picture than was listed (its files changed meanwhile).
  std::optional<bool> Take(const std::string& path, std::string& png, BuildHost& host) {
    if (next_ >= jobs_.size() || jobs_[next_].Path != path) return std::nullopt;
    const std::size_t i = next_++;
    const std::exception_ptr error = pool_->Wait(i);
    Job& job = jobs_[i];
    job.Host.Replay(host);
    if (error) std::rethrow_exception(error);
    png = std::move(job.Png);
    return job.Converted;
  }

private:
  struct Job {
    std::string Path;
    bool Converted = false;
    std::string Png;
    DeferredHost Host;
  };

  const HostedPictureConverter& convert_;
  std::vector<Job> jobs_;
  std::size_t next_ = 0;
  std::optional<TJobPool> pool_;  // last: stopped before the jobs go
};

// The book files of one build, read and converted in order.
class BookFiles {
public:
  BookFiles(BuildHost& host, const std::vector<std::string>& files, const HostedPictureConverter& convert,
            unsigned threads, int codePage)
      : host_(host),
        convert_(convert),
        threads_(threads == 0 ? std::max(1u, std::thread::hardware_concurrency()) : threads),
        codePage_(codePage) {
    for (const std::string& f : files)
      if (!f.empty()) paths_.push_back(f);
    read_.resize(paths_.size());
  }

  const std::vector<std::string>& Paths() const { return paths_; }

  // With several threads every file is read first and the pictures its HTML names are handed
  // to the workers; the files are then joined in order as with one thread, taking each picture
  // from the workers and making its host calls then.
  void ReadAhead() {
    if (threads_ <= 1) return;
    std::vector<std::string> listed;
    const PictureConverter list = [&](const std::string& path, std::string&) {
      listed.push_back(path);
      return false;
    };
    for (std::size_t i = 0; i < paths_.size(); ++i) {
      std::string data;
      if (!ReadFileToString(paths_[i], data)) continue;
      if (IsHtmlFile(paths_[i])) {
        TPictureList none;
        HtmlToText(data, none, FolderOf(paths_[i]), list, codePage_, nullptr, &listings_);
      }
      read_[i] = std::move(data);
    }
    if (!listed.empty()) pool_.emplace(std::move(listed), convert_, threads_, host_.Texts());
  }

  // The text of file `i` in the book's code page, an HTML file converted with its pictures
  // added to `pictures`. Characters stored as "?" are told in one warning for the file.
  std::string Content(std::size_t i, TPictureList& pictures) {
    const std::string& path = paths_[i];
    std::string data;
    if (threads_ <= 1) {
      LoadFileToString(host_, path, data);
    } else if (read_[i]) {
      data = std::move(*read_[i]);
    } else {
      ReportUnreadable(host_, path);
    }
    if (!IsHtmlFile(path)) {
      StoredText stored = DecodeTextFile(std::move(data), codePage_);
      WarnOfLost(host_, path, stored.Lost, codePage_);
      return std::move(stored.Text);
    }
    const PictureConverter convertHere = [&](const std::string& picture, std::string& png) {
      if (pool_)
        if (const std::optional<bool> done = pool_->Take(picture, png, host_)) return *done;
      return convert_(picture, png, host_);
    };
    std::size_t lost = 0;
    std::string text = HtmlToText(std::move(data), pictures, FolderOf(path), convertHere, codePage_, &lost, &listings_);
    WarnOfLost(host_, path, lost, codePage_);
    return text;
  }

private:
  BuildHost& host_;
  const HostedPictureConverter& convert_;
  const unsigned threads_;
  const int codePage_;
  std::vector<std::string> paths_;
  std::vector<std::optional<std::string>> read_;
  FolderListings listings_;  // the picture folders, listed once for the book
  std::optional<PicturePool> pool_;
};

}  // namespace

bool ReadFileToString(const std::string& path, std::string& data) {
  try {
    data = platform::ReadWholeFile(path);
    return true;
  } catch (const platform::EFileError&) {
    data.clear();
    return false;
  }
}

bool LoadFileToString(BuildHost& host, const std::string& path, std::string& data) {
  if (ReadFileToString(path, data)) return true;
  ReportUnreadable(host, path);
  return false;
}

std::string LoadTextFiles(BuildHost& host, const std::vector<std::string>& files, bool progress, TPictureList& pictures,
                          const HostedPictureConverter& convert, unsigned threads, int codePage) {
  if (codePage == 0) codePage = platform::AnsiCodePage();
  BookFiles book(host, files, convert, threads, codePage);
  const int count = static_cast<int>(book.Paths().size());
  if (progress) host.SetProgress(0, count);
  pictures.clear();
  book.ReadAhead();
  if (count == 1) return book.Content(0, pictures);

  std::string text;
  bool anyHtml = false;
  for (int i = 0; i < count; ++i) {
    const std::string& path = book.Paths()[static_cast<std::size_t>(i)];
    if (progress) host.SetProgress(i, count);
    const bool html = IsHtmlFile(path);
    anyHtml = anyHtml || html;
    text += platform::FromUtf8(path, codePage);
    text += "\n\n";
    text += kSeparator;
    text += "\n\n";
    text += book.Content(static_cast<std::size_t>(i), pictures);
    if (html) {
      text += "\n\n";
      text += kSeparator;
    }
    text += "\n\n\n";
  }
  if (anyHtml) text = NormalizeBookText(text);
  return text;
}

}  // namespace assembly
