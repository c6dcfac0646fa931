// The texts the editor's commands show, in UTF-8.
#pragma once
#include <string_view>

#include "document/mapfile.h"  // the shared captions and the tool's title

namespace zeb::text {

inline constexpr std::string_view kStartTitle = "ＺＥＢマップ作成ツール";
inline constexpr std::string_view kStartFailed = "起動失敗";
inline constexpr std::string_view kNewMapCaption = "マップの新規作成";

inline constexpr std::string_view kQuitUnsaved = "マップデータが未保存ですが、終了してよろしいですか？";
inline constexpr std::string_view kPreviewUnsaved =
    "現在の状態のマップを見る場合は、\n一度ファイルに保存しておいてください。";
// The file name matches kPreviewPageName, which runBrowserPreview writes. The two should stay in
// step.
inline constexpr std::string_view kCannotWritePreview = "「user.html」ファイルが作成または書き込みできません。";
// runBrowserPreview shows this with kStartFailed as its caption.
inline constexpr std::string_view kBrowserFailed =
    "ブラウザ起動エラー\nインターネットエクスプローラかネットスケープが\nインストールされているか確認してください。";
inline constexpr std::string_view kNewMapQuestion =
    "マップの新規作成をします。\n現在、編集中のデータは失われますが、よろしいですか？";
inline constexpr std::string_view kNewMapDone =
    "マップを新規作成しました。\n画面には何も表示されなくなりますがこれで正常です。\n"
    "使用するＧＩＦ画像ファイルを選択後、\n新たにパーツを作成してマップに配置していってください。";
inline constexpr std::string_view kEightBitDisplay =
    "このツールは、256色環境では画像がうまく表示されません。\n"
    "コントロールパネルの画面の設定で、16ビットカラー以上を選択してください。";
inline constexpr std::string_view kOpenDialogTitle = "マップデータの読み込み";
inline constexpr std::string_view kSaveDialogTitle = "マップデータの保存";
inline constexpr std::string_view kMapFileFilter = "Map Data (*.dat)";
// This pattern and the one inside kMapFileFilter both name *.dat and should stay in step.
inline constexpr std::string_view kMapFilePattern = "*.dat";

}  // namespace zeb::text
