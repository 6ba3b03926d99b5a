// The one way the converter reports a broken asset: the rule that failed and
// what was found, so the build message names both.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace assetconv {

class AssetError : public std::runtime_error {
  public:
    AssetError(std::string rule, const std::string& detail)
        : std::runtime_error(detail), rule_(std::move(rule)) {}
    const std::string& rule() const { return rule_; }

  private:
    std::string rule_;
};

}  // namespace assetconv
