#pragma once

#include <string>
#include <vector>

namespace game {

/// The first three are prices; the others tell how an item that is not for sale is won.
enum class ItemPriceType { Gold, Diamond, Bill, Reward, VenueReward, RankReward };

/// The four kinds of item and the rank tiers, worded in the current language. A row's index is the item's identity.
struct Catalogs {
    struct CueAttribute {
        std::string strCueIndex; ///< the series and the number within it, such as "1-1"
        std::string strCueName;
        std::string strRank; ///< the grade: "d", "c", "b", "a" or "s"
        int nLineLength, nStrength, nSide, nTime;
        ItemPriceType nType;
        std::string strNeed; ///< the price, or how it is won
        std::string strDescribe;
        int nHaveSpecial; ///< how many effects lie on its picture
    };
    struct TableAttribute {
        std::string strTableIndex, strTableName, strRank;
        ItemPriceType nType;
        std::string nCost;
    };
    struct ShootSpecial {
        std::string strIndex, strName, strRank;
        ItemPriceType nType;
        std::string nCost;
    };
    using InHoleSpecial = ShootSpecial;

    std::vector<CueAttribute> listCueAttribute;
    std::vector<TableAttribute> listTableAttribute;
    std::vector<ShootSpecial> listShootSpecial;
    std::vector<InHoleSpecial> listInHoleSpecial;
    std::vector<std::string> list_strMyRankName;

    /// Builds the lists anew: at the start, and after a language switch.
    void Managerinit();
};

} // namespace game
