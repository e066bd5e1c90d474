// Schedule CG in the ITR-3 preview (items as in itr3-layout.mjs): blocks A and
// B item by item as the form numbers them, the head totals C, the deduction
// claims of block D, the set-off of current-year losses by rate bucket (E) and
// the accrual of gains by instalment period (F).
const CG = '.ScheduleCGFor23.';
const ST = CG + 'ShortTermCapGainFor23.';
const LT = CG + 'LongTermCapGain23.';
const T = 'ScheduleCGFor23.';
// Items a non-resident, or a resident claiming section 115H, fills.
export const NRI_OR_115H = '(or (eq $fs.BenefitUs115HFlg "Y") (eq $fs.ResidentialStatus "NRI"))';

// Section 48 deductions of an item (paths below its record).
const sec48 = (p, no = 'b') => [
  ['h', `${no}. Deductions under section 48`],
  ['a', 'i. Cost of acquisition without indexation', `${p}DeductSec48.AquisitCost`],
  ['a', 'ii. Cost of Improvement without indexation', `${p}DeductSec48.ImproveCost`],
  ['a', 'iii. Expenditure wholly and exclusively in connection with transfer', `${p}DeductSec48.ExpOnTrans`],
  ['a', 'iv. Total (i + ii + iii)', `${p}DeductSec48.TotalDedn`],
];
// Consideration of securities or assets sold that include unquoted shares (section 50CA).
const unquoted = (p, no) => [
  ['h', `${no}. In case assets sold include shares of a company other than quoted shares, enter the following details`],
  ['a', 'a. Full value of consideration received/receivable in respect of unquoted shares', `${p}FullValueConsdRecvUnqshr`],
  ['a', 'b. Fair market value of unquoted shares determined in the prescribed manner', `${p}FairMrktValueUnqshr`],
  ['a', 'c. Full value of consideration in respect of unquoted shares adopted as per section 50CA for the purpose of Capital Gains (higher of a or b)', `${p}FullValueConsdSec50CA`],
  ['a', 'ii. Full value of consideration in respect of securities/assets other than unquoted shares', `${p}FullValueConsdOthUnqshr`],
  ['a', 'iii. Total (ic + ii)', `${p}FullConsideration`],
];
// Exemption rows of one item, by section.
const exemptions = (p, table, label) => [
  'list', label, `${p}ExemptionOrDednUs54.ExemptionOrDednUs54Dtls`,
  [['e', 'Section', '.ExemptionSecCode', `${table}.ExemptionOrDednUs54.ExemptionOrDednUs54Dtls.ExemptionSecCode`], ['a', 'Amount', '.ExemptionAmount']], [],
];
const buyers = (table, label) => [
  'list', label, '.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls',
  [
    ['t', 'Name of buyer(s)', '.NameOfBuyer'],
    ['t', 'PAN of buyer(s)', '.PANofBuyer'],
    ['t', 'Aadhaar No. of buyer(s)', '.AaadhaarOfBuyer'],
    ['d', 'Percentage share', '.PercentageShare'],
    ['a', 'Amount', '.Amount'],
    ['t', 'Address of property', '.AddressOfProperty'],
    ['e', 'Country', '.CountryCode', `${table}.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls.CountryCode`],
    ['e', 'State', '.StateCode', `${table}.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls.StateCode`],
    ['n', 'PIN code', '.PinCode'],
    ['t', 'ZIP code', '.ZipCode'],
  ], [],
];
const unutilized = (p, table, label) => [
  'list', label, `${p}UnutilizedCg.UnutilizedCgPrvYrDtls`,
  [
    ['e', 'Previous year in which asset transferred', '.PrvYrInWhichAsstTrnsfrd', `${table}.UnutilizedCg.UnutilizedCgPrvYrDtls.PrvYrInWhichAsstTrnsfrd`],
    ['e', 'Section under which deduction claimed in that year', '.SectionClmd', `${table}.UnutilizedCg.UnutilizedCgPrvYrDtls.SectionClmd`],
    ['e', 'New asset acquired/constructed: year in which asset acquired/constructed', '.YrInWhichAssetAcq', `${table}.UnutilizedCg.UnutilizedCgPrvYrDtls.YrInWhichAssetAcq`],
    ['a', 'Amount utilised out of Capital Gains account', '.AmtUtilized'],
    ['a', 'Amount not used for new asset or remained unutilized in Capital gains account (X)', '.AmtUnutilized'],
  ], [],
];
const treaty = (p, table, label, itemLabel) => [
  'list', label, `${p}NRICgDTAA.NRIDTAADtls`,
  [
    ['a', 'Amount of income', '.DTAAamt'],
    ['e', itemLabel, '.ItemNoincl', `${table}.NRICgDTAA.NRIDTAADtls.ItemNoincl`],
    ['e', 'Country name, code', '.CountryCodeExcludingIndia', `${table}.NRICgDTAA.NRIDTAADtls.CountryCodeExcludingIndia`],
    ['t', 'Article of DTAA', '.DTAAarticle'],
    ['d', 'Rate as per Treaty (enter NIL, if not chargeable)', '.RateAsPerTreaty'],
    ['e', 'Whether Tax Residency Certificate obtained?', '.TaxRescertifiedFlag', `${table}.NRICgDTAA.NRIDTAADtls.TaxRescertifiedFlag`],
    ['t', 'Section of I.T. Act', '.SecITAct'],
    ['d', 'Rate as per I.T. Act', '.RateAsPerITAct'],
    ['d', 'Applicable rate [lower of (6) or (9)]', '.ApplicableRate'],
  ], [],
];

// Dates, consideration under section 50C and cost of a property sold (A1, B1).
const propertySale = [
      ['n', 'Date of purchase/acquisition', '.DateofPurchase'],
      ['n', 'Date of sale/transfer', '.DateofSale'],
      ['a', 'ai. Full value of consideration received/receivable', '.FullConsideration'],
      ['a', 'aii. Value of property as per stamp valuation authority', '.PropertyValuation'],
      ['a', 'aiii. Full value of consideration adopted as per section 50C for the purpose of Capital Gains [in case (aii) does not exceed 1.10 times (ai), take this figure as (ai), or else take (aii)]', '.FullConsideration50C'],
      ['a', 'bi. Cost of acquisition without indexation', '.AquisitCost'],
];

const A1 = `${T}ShortTermCapGainFor23.SaleofLandBuild.SaleofLandBuildDtls`;
const B1 = `${T}LongTermCapGain23.SaleofLandBuild.SaleofLandBuildDtls`;
export const cgShortTermItems = [
  ['h', 'A. Short-term capital gain (STCG) (Items 4 & 5 are not applicable for residents)'],
  ['list', '1. From sale of land or building or both (fill up details separately for each property; in case of co-ownership, enter your share of capital gain)', `${ST}SaleofLandBuild.SaleofLandBuildDtls`,
    [
      ...propertySale,
      ['a', 'bii. Cost of Improvement without indexation', '.ImproveCost'],
      ['a', 'biii. Expenditure wholly and exclusively in connection with transfer', '.ExpOnTrans'],
      ['a', 'biv. Total (bi + bii + biii)', '.TotalDedn'],
      ['a', 'c. Balance (aiii − biv)', '.Balance'],
      ['a', 'd. Deduction under section 54B/54G/54GA (total)', '.ExemptionOrDednUs54.ExemptionGrandTotal'],
      ['a', 'e. Short-term Capital Gains on Immovable property (1c − 1d)', '.CapgainonAssets'],
    ],
    [
      ['list', 'd. Deduction under section 54B/54G/54GA (Specify details in item D below)', '.ExemptionOrDednUs54.ExemptionOrDednUs54Dtls', [['e', 'Section', '.ExemptionSecCode', `${A1}.ExemptionOrDednUs54.ExemptionOrDednUs54Dtls.ExemptionSecCode`], ['a', 'Amount', '.ExemptionAmount']], []],
      buyers(A1, 'f. In case of transfer of immovable property, please furnish the following details'),
    ]],
  ['h', '2. From slump sale'],
  ['a', 'ai. Fair market value as per Rule 11UAE(2)', `${ST}SlumpSaleInStcg.FMV11UAEii`],
  ['a', 'aii. Fair market value as per Rule 11UAE(3)', `${ST}SlumpSaleInStcg.FMV11UAEiii`],
  ['a', 'aiii. Full value of consideration (higher of ai or aii)', `${ST}SlumpSaleInStcg.FullConsideration`],
  ['a', 'b. Net worth of the under taking or division (6(e) of Form 3CEA)', `${ST}SlumpSaleInStcg.NetWorthOfDivision`],
  ['a', 'c. Short-term capital gains from slump sale (2aiii − 2b)', `${ST}SlumpSaleInStcg.CapgainonAssets`],
  ['h', '3. From sale of equity share or unit of equity oriented Mutual Fund (MF) or unit of a business trust on which STT is paid under section 111A or 115AD(1)(b)(ii) proviso (for FII)'],
  ['slot', 'equity'],
  ['if', NRI_OR_115H, [
    ['h', '4. For NON-RESIDENT, not being an FII - from sale of shares or debentures of an Indian company (to be computed with foreign exchange adjustment under first proviso to section 48)'],
    ['a', 'a. STCG on transactions on which securities transaction tax (STT) is paid', `${ST}NRITransacSec48Dtl.NRItaxSTTPaid`],
    ['a', 'b. STCG on transactions on which securities transaction tax (STT) is not paid', `${ST}NRITransacSec48Dtl.NRItaxSTTNotPaid`],
  ]],
  ['h', '5. For NON-RESIDENT - from sale of securities (other than those at A3 above) by an FII as per section 115AD'],
  ...unquoted(`${ST}NRISecur115AD.`, 'ai'),
  ...sec48(`${ST}NRISecur115AD.`),
  ['a', 'c. Balance (5aiii − biv)', `${ST}NRISecur115AD.BalanceCG`],
  ['a', 'd. Loss to be disallowed u/s 94(7) or 94(8) (enter positive values only)', `${ST}NRISecur115AD.LossSec94of7Or94of8`],
  ['a', 'e. Short-term capital gain on sale of securities by an FII (other than those at A3) (5c + 5d)', `${ST}NRISecur115AD.CapgainonAssets`],
  ['h', '6. From sale of assets other than at A1 or A2 or A3 or A4 or A5 above'],
  ...unquoted(`${ST}SaleOnOtherAssets.`, 'ai'),
  ...sec48(`${ST}SaleOnOtherAssets.`),
  ['a', 'c. Balance (6aiii − biv)', `${ST}SaleOnOtherAssets.BalanceCG`],
  ['a', 'd. In case of asset (security/unit) loss to be disallowed u/s 94(7) or 94(8) (enter positive value only)', `${ST}SaleOnOtherAssets.LossSec94of7Or94of8`],
  ['a', 'e. Deemed short term capital gains on depreciable assets (6 of Schedule DCG)', `${ST}SaleOnOtherAssets.DeemedStcgOnAssets`],
  exemptions(`${ST}SaleOnOtherAssets.`, `${T}ShortTermCapGainFor23.SaleOnOtherAssets`, 'f. Deduction under section 54G/54GA (Specify details in item D below)'),
  ['a', 'f. Deduction under section 54G/54GA (total)', `${ST}SaleOnOtherAssets.ExemptionOrDednUs54.ExemptionGrandTotal`],
  ['a', 'g. STCG on assets other than at A1 or A2 or A3 or A4 or A5 above (6c + 6d + 6e − 6f)', `${ST}SaleOnOtherAssets.CapgainonAssets`],
  ['h', '7. Amount deemed to be short-term capital gains'],
  ['e', 'a. Whether any amount of unutilized capital gain on asset transferred during the previous years shown below was deposited in the Capital Gains Accounts Scheme within due date for that year?', `${ST}UnutilizedStcgFlag`, `${T}ShortTermCapGainFor23.UnutilizedStcgFlag`],
  unutilized(ST, `${T}ShortTermCapGainFor23`, 'If yes, then provide the details below'),
  ['a', 'b. Amount deemed to be short-term capital gains u/s 54B/54G/54GA, other than at \u2018a\u2019', `${ST}AmtDeemedStcg`],
  ['a', 'c. Total amount deemed to be short-term capital gains (aXi + aXii + aXiii + b)', `${ST}TotalAmtDeemedStcg`],
  ['h', '8. Pass through income/loss in the nature of short-term capital gain (fill up Schedule PTI)'],
  ['a', 'a. Pass through income/loss in the nature of short-term capital gain, chargeable @ 20%', `${ST}PassThrIncNatureSTCG20Per`],
  ['a', 'b. Pass through income/loss in the nature of short-term capital gain, chargeable @ 30%', `${ST}PassThrIncNatureSTCG30Per`],
  ['a', 'c. Pass through income/loss in the nature of short-term capital gain, chargeable at applicable rates', `${ST}PassThrIncNatureSTCGAppRate`],
  ['a', 'd. Total (A8a + A8b + A8c)', `${ST}PassThrIncNatureSTCG`],
  ['h', '9. Amount of STCG included in A1 - A8 but claimed as not chargeable to tax or chargeable at special rates in India as per DTAA'],
  treaty(ST, `${T}ShortTermCapGainFor23`, 'Items of STCG claimed under a DTAA', 'Item No. A1 to A8 above in which included'),
  ['a', 'a. Total amount of STCG claimed as not chargeable to tax as per DTAA', `${ST}TotalAmtNotTaxUsDTAAStcg`],
  ['a', 'b. Total amount of STCG claimed as chargeable to tax at special rates as per DTAA', `${ST}TotalAmtTaxUsDTAAStcg`],
  ['list', 'A(A). Capital loss on buy back of shares [short-term capital loss @ 20% / 30% / applicable rate] (can be claimed only if the dividend income u/s 2(22)(f) is offered in Schedule OS)', `${ST}CapitalLossBuyBackShares.CapitalLossBuyBackSharesDtls`,
    [['e', 'Rate', '.Rate', `${T}ShortTermCapGainFor23.CapitalLossBuyBackShares.CapitalLossBuyBackSharesDtls.Rate`], ['a', 'Amount', '.Amount']], []],
  ['a', 'Total capital loss on buy back of shares', `${ST}CapitalLossBuyBackShares.TotalCapitalLossBuyBackShares`],
  ['a', '10. Total short-term capital gain (A1e + A2c + A3e + A4a + A4b + A5e + A6g + A7 + A8 − A9a + A(A))', `${ST}TotalSTCG`],
];

export const cgLongTermItems = [
  ['h', 'B. Long-term capital gain (LTCG) (Items 5, 6, 7 & 8 are not applicable for residents)'],
  ['list', '1. From sale of land or building or both (fill up details separately for each property; in case of co-ownership, enter your share of capital gain)', `${LT}SaleofLandBuild.SaleofLandBuildDtls`,
    [
      ...propertySale,
      ['a', 'biia. Cost of acquisition with indexation (residents, acquisition before 23rd July 2024, for the second proviso to section 112(1)(a))', '.AquisitCostIndex'],
      ['a', 'biib. Total cost of improvement without indexation', '.CostOfImprovements.TotalImprovecost'],
      ['a', 'Total cost of improvement with indexation', '.CostOfImprovements.TotalindexImprovecost'],
      ['a', 'biii. Expenditure wholly and exclusively in connection with transfer', '.ExpOnTrans'],
      ['a', 'biv. Total (bi + \u2211biib(a) + biii)', '.TotalDedn'],
      ['a', 'biva. Total (biia + \u2211biib(c) + biii) (only for computing eiB)', '.TotalDednForEiB'],
      ['a', 'c. Balance (aiii − biv)', '.Balance'],
      ['a', 'ca. Balance (aiii − biva) (only for computing eiB; nil if negative)', '.BalanceForEiB'],
      ['a', 'd. Deduction under section 54/54B/54D/54EC/54F/54G/54GA (total)', '.ExemptionOrDednUs54.ExemptionGrandTotal'],
      ['a', 'e. Long-term Capital Gains on Immovable property (1c − 1d)', '.CapgainonAssets'],
      ['a', 'ea. Long-term Capital Gains on Immovable property (1ca − 1d) (only for computing eiB; nil if negative)', '.CapgainonAssets_1ea'],
      ['a', 'eiA. Tax as per section 112(1)(a)(ii)(B) (1e × 12.5%)', '.TaxSec1121aiiB'],
      ['a', 'eiB. Tax for the purpose of second proviso to section 112(1)(a) (1ea × 20%)', '.TaxSec1121a'],
      ['a', 'eii. Excess amount, if any, that is required to be ignored as per second proviso to section 112(1)(a) (for residents only) [B1ei(A) − B1ei(B)]', '.ExcessAmtSec1121a'],
    ],
    [
      ['list', 'biib. Cost of improvement', '.CostOfImprovements.CostOfImprovementsDtls', [['n', 'Sl. No. of improvement', '.Slno'], ['a', 'a. Cost of improvement without indexation', '.ImproveCost'], ['e', 'b. Year of improvement', '.ImproveDate', `${B1}.CostOfImprovements.CostOfImprovementsDtls.ImproveDate`], ['a', 'c. Cost of improvement with indexation', '.CostOfImpIndex']], []],
      ['list', 'd. Deduction under section 54/54B/54D/54EC/54F/54G/54GA (Specify details in item D below)', '.ExemptionOrDednUs54.ExemptionOrDednUs54Dtls', [['e', 'Section', '.ExemptionSecCode', `${B1}.ExemptionOrDednUs54.ExemptionOrDednUs54Dtls.ExemptionSecCode`], ['a', 'Amount', '.ExemptionAmount']], []],
      buyers(B1, 'f. In case of transfer of immovable property, please furnish the following details'),
    ]],
  ['a', 'g. Total long-term capital gains on all immovable properties (\u01a9B1e)', `${LT}SaleofLandBuild.TotalLTCGImmblPrprty`],
  ['a', 'h. Total excess tax to be ignored (\u01a9B1eii)', `${LT}SaleofLandBuild.TotalExcessTax`],
  ['h', '2. From slump sale'],
  ['a', 'ai. Fair market value as per Rule 11UAE(2)', `${LT}SlumpSaleInLtcgDtls.SlumpSaleInLtcg.FMV11UAEii`],
  ['a', 'aii. Fair market value as per Rule 11UAE(3)', `${LT}SlumpSaleInLtcgDtls.SlumpSaleInLtcg.FMV11UAEiii`],
  ['a', 'aiii. Full value of consideration (higher of ai or aii)', `${LT}SlumpSaleInLtcgDtls.SlumpSaleInLtcg.FullConsideration`],
  ['a', 'b. Net worth of the under taking or division (6(e) of Form 3CEA)', `${LT}SlumpSaleInLtcgDtls.SlumpSaleInLtcg.NetWorthOfDivision`],
  ['a', 'c. Balance (2aiii − 2b)', `${LT}SlumpSaleInLtcgDtls.SlumpSaleInLtcg.SlumpBalance`],
  exemptions(`${LT}SlumpSaleInLtcgDtls.SlumpSaleInLtcg.`, `${T}LongTermCapGain23.SlumpSaleInLtcgDtls.SlumpSaleInLtcg`, 'd. Deduction u/s 54EC/54F (Specify details in item D below)'),
  ['a', 'd. Deduction u/s 54EC/54F (total)', `${LT}SlumpSaleInLtcgDtls.SlumpSaleInLtcg.ExemptionOrDednUs54.ExemptionGrandTotal`],
  ['a', 'e. Long-term capital gains from slump sale (2c − 2d)', `${LT}SlumpSaleInLtcgDtls.SlumpSaleInLtcg.CapgainonAssets`],
  ['list', '3. From sale of (i) listed securities (other than a unit) or zero coupon bond as per section 112(1); (ii) GDR of an Indian company referred in sec. 115ACA (applicable only for resident individuals)', `${LT}Proviso112Applicable`,
    [
      ['e', 'Section', '.Proviso112SectionCode', `${T}LongTermCapGain23.Proviso112Applicable.Proviso112SectionCode`],
      ['a', 'a. Full value of consideration', '.Proviso112Applicabledtls.FullConsideration'],
      ['a', 'bi. Cost of acquisition without indexation', '.Proviso112Applicabledtls.DeductSec48.AquisitCost'],
      ['a', 'bii. Cost of improvement without indexation', '.Proviso112Applicabledtls.DeductSec48.ImproveCost'],
      ['a', 'biii. Expenditure wholly and exclusively in connection with transfer', '.Proviso112Applicabledtls.DeductSec48.ExpOnTrans'],
      ['a', 'biv. Total (bi + bii + biii)', '.Proviso112Applicabledtls.DeductSec48.TotalDedn'],
      ['a', 'c. Balance (3a − biv)', '.Proviso112Applicabledtls.BalanceCG'],
      ['a', 'd. Deduction under section 54F (Specify details in item D below)', '.Proviso112Applicabledtls.DeductionUs54F'],
      ['a', 'e. Long-term capital gains on assets at B3 above (3c − 3d)', '.Proviso112Applicabledtls.CapgainonAssets'],
    ], []],
  ['h', '4. From sale of equity share in a company or unit of equity oriented fund or unit of a business trust on which STT is paid under section 112A'],
  ['a', 'a. LTCG u/s 112A (column 14 of Schedule 112A)', `${LT}SaleOfEquityShareUs112A.BalanceCG`],
  ['a', 'b. Deduction under section 54F (Specify details in item D below)', `${LT}SaleOfEquityShareUs112A.DeductionUs54F`],
  ['a', 'c. Long-term capital gains on assets at B4 above (4a − 4b)', `${LT}SaleOfEquityShareUs112A.CapgainonAssets`],
  ['h', '5. For NON-RESIDENTS - from sale of unlisted shares or listed debentures of an Indian company (to be computed with foreign exchange adjustment under first proviso to section 48)'],
  ['a', 'a. LTCG computed without indexation benefit in respect of unlisted shares or listed debentures', `${LT}NRIProvisoSec48.LTCGWithoutBenefit`],
  ['a', 'b. Deduction under section 54F (Specify details in item D below)', `${LT}NRIProvisoSec48.DeductionUs54F`],
  ['a', 'c. LTCG on unlisted shares or listed debentures (5a − 5b)', `${LT}NRIProvisoSec48.BalanceCG`],
  ['list', '6. For NON-RESIDENTS - from sale of (i) unlisted securities as per sec. 112(1)(c), (ii) bonds or GDR as referred in sec. 115AC, (iii) securities by FII as referred to in sec. 115AD (other than securities referred to in section 112A, for which column B7 is to be filled up)', `${LT}NRIOnSec112and115.NRIOnSec112and115Dtls`,
    [
      ['e', 'Section', '.SectionCode', `${T}LongTermCapGain23.NRIOnSec112and115.NRIOnSec112and115Dtls.SectionCode`],
      ['a', 'ia. Full value of consideration received/receivable in respect of unquoted shares', '.FullValueConsdRecvUnqshr'],
      ['a', 'ib. Fair market value of unquoted shares determined in the prescribed manner', '.FairMrktValueUnqshr'],
      ['a', 'ic. Full value of consideration in respect of unquoted shares adopted as per section 50CA (higher of a or b)', '.FullValueConsdSec50CA'],
      ['a', 'ii. Full value of consideration in respect of securities other than unquoted shares', '.FullValueConsdOthUnqshr'],
      ['a', 'iii. Total (ic + ii)', '.FullConsideration'],
      ['a', 'bi. Cost of acquisition without indexation', '.DeductSec48.AquisitCost'],
      ['a', 'bii. Cost of improvement without indexation', '.DeductSec48.ImproveCost'],
      ['a', 'biii. Expenditure wholly and exclusively in connection with transfer', '.DeductSec48.ExpOnTrans'],
      ['a', 'biv. Total (bi + bii + biii)', '.DeductSec48.TotalDedn'],
      ['a', 'c. Balance (6aiii − 6biv)', '.BalanceCG'],
      ['a', 'd. Deduction under section 54F (Specify details in item D below)', '.DeductionUs54F'],
      ['a', 'e. Long-term capital gains on assets at B6 in case of NON-RESIDENT (6c − 6d)', '.CapgainonAssets'],
    ], []],
  ['h', '7. For FII/FPI (NON-RESIDENTS) - from sale of equity share in a company or unit of equity oriented fund or unit of a business trust on which STT is paid under section 112A read with section 115AD'],
  ['a', 'a. LTCG u/s 112A (column 14 of Schedule 115AD(1)(b)(iii) proviso)', `${LT}NRISaleOfEquityShareUs112A.BalanceCG`],
  ['a', 'b. Deduction under section 54F (Specify details in item D below)', `${LT}NRISaleOfEquityShareUs112A.DeductionUs54F`],
  ['a', 'c. Long-term capital gains on assets at B7 above (7a − 7b)', `${LT}NRISaleOfEquityShareUs112A.CapgainonAssets`],
  ['h', '8. From sale of foreign exchange asset by NON-RESIDENT INDIAN (if opted under chapter XII-A)'],
  ['a', 'a. LTCG on sale of foreign exchange asset (as per section 115F) (computed without indexation)', `${LT}NRISaleofForeignAsset.SaleonSpecAsset`],
  ['a', 'b. Less deduction under section 115F (Specify details in item D below)', `${LT}NRISaleofForeignAsset.DednSpecAssetus115`],
  ['a', 'c. Balance LTCG on sale of specified asset (8a − 8b)', `${LT}NRISaleofForeignAsset.BalonSpeciAsset`],
  ['h', '9. From sale of assets where B1 to B8 above are not applicable'],
  ...unquoted(`${LT}SaleofAssetNADtls.SaleofAssetNA.`, 'a(i)'),
  ...sec48(`${LT}SaleofAssetNADtls.SaleofAssetNA.`),
  ['a', 'c. Balance (9aiii − biv)', `${LT}SaleofAssetNADtls.SaleofAssetNA.BalanceCG`],
  exemptions(`${LT}SaleofAssetNADtls.SaleofAssetNA.`, `${T}LongTermCapGain23.SaleofAssetNADtls.SaleofAssetNA`, 'd. Deduction under sections 54D/54F/54G/54GA (Specify details in item D below)'),
  ['a', 'd. Deduction under sections 54D/54F/54G/54GA (total)', `${LT}SaleofAssetNADtls.SaleofAssetNA.ExemptionOrDednUs54.ExemptionGrandTotal`],
  ['a', 'e. Long-term capital gains on assets at B9 above (9c − 9d)', `${LT}SaleofAssetNADtls.SaleofAssetNA.CapgainonAssets`],
  ['h', '10. Amount deemed to be long-term capital gains'],
  ['e', 'a. Whether any amount of unutilized capital gain on asset transferred during the previous years shown below was deposited in the Capital Gains Accounts Scheme within due date for that year?', `${LT}UnutilizedLtcgFlag`, `${T}LongTermCapGain23.UnutilizedLtcgFlag`],
  unutilized(LT, `${T}LongTermCapGain23`, 'In case any amount is utilised out of Capital Gains account please fill sl. no C of schedule DI'),
  ['a', 'b. Amount deemed to be long-term capital gains, other than at \u2018a\u2019', `${LT}AmtDeemedLtcg`],
  ['a', 'c. Total amount deemed to be long-term capital gains (aXi + aXii + aXiii + b)', `${LT}TotalAmtDeemedLtcg`],
  ['h', '11. Pass through income/loss in the nature of long-term capital gain (fill up Schedule PTI)'],
  ['a', 'a1. Pass through income/loss in the nature of long-term capital gain, chargeable @ 12.5% u/s 112A', `${LT}PassThrIncNatureLTCGUs112A12_5Per`],
  ['a', 'a2. Pass through income/loss in the nature of long-term capital gain, chargeable @ 12.5% other than u/s 112A', `${LT}PassThrIncNatureLTCG12_5Per`],
  ['a', 'b. Total (B11a1 + B11a2)', `${LT}PassThrIncNatureLTCG`],
  ['h', '12. Amount of LTCG included in items B1 to B11 but claimed as not chargeable to tax or chargeable at special rates in India as per DTAA'],
  treaty(LT, `${T}LongTermCapGain23`, 'Items of LTCG claimed under a DTAA', 'Item No. B1 to B11 above in which included'),
  ['a', 'a. Total amount of LTCG claimed as not chargeable to tax as per DTAA', `${LT}TotalAmtNotTaxUsDTAALtcg`],
  ['a', 'b. Total amount of LTCG claimed as chargeable to tax at special rates as per DTAA', `${LT}TotalAmtTaxUsDTAALtcg`],
  ['a', 'B(A). Capital loss on buy back of shares [long-term capital loss @ 12.5%] (can be claimed only if the dividend income u/s 2(22)(f) is offered in Schedule OS)', `${LT}CapitalLossBuyBackShares.TotalCapitalLossBuyBackShares`],
  ['a', '13. Total long-term capital gain chargeable under I.T. Act [B1g + B2e + B3e + B4c + B5c + B6e + B7c + B8c + B9e + B10c + B11b − B12a + B(A)]', `${LT}TotalLTCG`],
];

export const cgTotalItems = [
  ['h', 'C. Income chargeable under the head "CAPITAL GAINS"'],
  ['a', 'C1. Sum of capital gain income (8ii + 8iii + 8iv + 8v + 8vi + 8vii of table E below)', `${CG}SumOfCGIncm`],
  ['a', 'C2. Income from transfer of Virtual Digital Assets (item no. B of Schedule VDA)', `${CG}IncmFromVDATrnsf`],
  ['a', 'C3. Income chargeable under the head "CAPITAL GAINS" (C1 + C2)', `${CG}TotScheduleCGFor23`],
];

// Block D: one table per section; the deposit columns where the section has them.
const D = `${CG}DeducClaimInfo.`;
const deposit = [
  ['a', 'iv. Amount deposited in Capital Gains Accounts Scheme before due date', '.AmtDeposited'],
  ['n', 'iv(a). Date of deposit', '.DepositDate'],
  ['t', 'iv(b). Account number', '.AccountNo'],
  ['t', 'iv(c). IFS code', '.IFSC'],
];
const claims = (table, label, cols, last = 'v') => [
  'list', label, `${D}${table}`, [...cols, ['a', `${last}. Amount of deduction claimed`, '.AmtDeducted']], [],
];
export const cgDeductionItems = [
  ['h', 'D. Information about deduction claimed against capital gains (in case of deduction u/s 54/54B/54D/54EC/54F/54G/54GA/115F give the following details)'],
  claims('DeducClaimDtlsUs54', 'a. Deduction claimed u/s 54', [['n', 'i. Date of transfer of original asset', '.DateofTransfer'], ['a', 'ii. Cost of new residential house', '.CostofNewResHouse'], ['n', 'iii. Date of purchase/construction of new residential house', '.DateofPurchase'], ...deposit]),
  claims('DeducClaimDtlsUs54B', 'b. Deduction claimed u/s 54B', [['n', 'i. Date of transfer of original asset', '.DateofTransfer'], ['a', 'ii. Cost of new agricultural land', '.CostofNewAgriLand'], ['n', 'iii. Date of purchase of new agricultural land', '.DateofPurchase'], ...deposit]),
  claims('DeducClaimDtlsUs54D', 'c. Deduction claimed u/s 54D', [['n', 'i. Date of acquisition of original asset', '.DateofAcquisition'], ['a', 'ii. Cost of purchase/construction of new land or building for industrial undertaking', '.CostofNewLandBuilding'], ['n', 'iii. Date of purchase of new land or building', '.DateofPurchase'], ...deposit]),
  claims('DeducClaimDtlsUs54EC', 'd. Deduction claimed u/s 54EC', [['n', 'i. Date of transfer of original asset', '.DateofTransfer'], ['a', 'ii. Amount invested in specified/notified bonds (not exceeding fifty lakh rupees)', '.AmtInvested'], ['n', 'iii. Date of investment', '.DateofInvestment']], 'iv'),
  claims('DeducClaimDtlsUs54F', 'e. Deduction claimed u/s 54F', [['n', 'i. Date of transfer of original asset', '.DateofTransfer'], ['a', 'ii. Cost of new residential house', '.CostofNewResHouse'], ['n', 'iii. Date of purchase/construction of new residential house', '.DateofPurchase'], ...deposit]),
  claims('DeducClaimDtlsUs54G', 'f. Deduction claimed u/s 54G', [['n', 'i. Date of transfer of original asset from urban area', '.DateofTransfer'], ['a', 'ii. Cost and expenses incurred for purchase or construction of new asset', '.CostofNewAsset'], ['n', 'iii. Date of purchase/construction of new asset in an area other than urban area', '.DateofPurchase'], ...deposit]),
  claims('DeducClaimDtlsUs54GA', 'g. Deduction claimed u/s 54GA', [['n', 'i. Date of transfer of original asset from urban area', '.DateofTransfer'], ['a', 'ii. Cost and expenses incurred for purchase or construction of new asset', '.CostofNewAsset'], ['n', 'iii. Date of purchase/construction of new asset in SEZ', '.DateofPurchase'], ...deposit]),
  claims('DeducClaimDtlsUs115F', 'h. Deduction claimed u/s 115F (for Non-Resident Indians)', [['n', 'i. Date of transfer of original foreign exchange asset', '.DateofTransfer'], ['a', 'ii. Amount invested in new specified asset or savings certificate', '.AmtInvested'], ['n', 'iii. Date of investment', '.DateofInvestment']], 'iv'),
  ['a', 'i. Total deduction claimed (1a + 1b + 1c + 1d + 1e + 1f + 1g + 1h)', `${D}TotDeductClaim`],
];

const E = '.ScheduleCGFor23.CurrYrLosses.';
// Loss columns in the order of the form, with their headings.
const lossCols = [
  ['StclSetoff20Per', 'Short-term capital loss at 20% set off (2)'],
  ['StclSetoff30Per', 'Short-term capital loss at 30% set off (3)'],
  ['StclSetoffAppRate', 'Short-term capital loss at applicable rates set off (4)'],
  ['StclSetoffDTAARate', 'Short-term capital loss covered by DTAA set off (5)'],
  ['LtclSetOff12_5Per', 'Long-term capital loss at 12.5% set off (6)'],
  ['LtclSetOffDTAARate', 'Long-term capital loss covered by DTAA set off (7)'],
];
// Gain rows: the loss columns set off against each (never its own bucket, no
// long-term loss against a short-term gain).
const gainRows = [
  ['ii', 'InStcg20Per', 'Short-term capital gain at 20%', ['StclSetoff30Per', 'StclSetoffAppRate', 'StclSetoffDTAARate']],
  ['iii', 'InStcg30Per', 'Short-term capital gain at 30%', ['StclSetoff20Per', 'StclSetoffAppRate', 'StclSetoffDTAARate']],
  ['iv', 'InStcgAppRate', 'Short-term capital gain at applicable rates', ['StclSetoff20Per', 'StclSetoff30Per', 'StclSetoffDTAARate']],
  ['v', 'InStcgDTAARate', 'Short-term capital gain covered by DTAA', ['StclSetoff20Per', 'StclSetoff30Per', 'StclSetoffAppRate']],
  ['vi', 'InLtcg12_5Per', 'Long-term capital gain at 12.5%', ['StclSetoff20Per', 'StclSetoff30Per', 'StclSetoffAppRate', 'StclSetoffDTAARate', 'LtclSetOffDTAARate']],
  ['vii', 'InLtcgDTAARate', 'Long-term capital gain covered by DTAA', ['StclSetoff20Per', 'StclSetoff30Per', 'StclSetoffAppRate', 'StclSetoffDTAARate', 'LtclSetOff12_5Per']],
];
const heading = (col) => lossCols.find(([c]) => c === col)[1];
const lossRow = (no, label, rec) => [
  ['h', `${no}. ${label}`],
  ...lossCols.map(([c, h]) => ['a', h, `${E}${rec}.${c}`]),
];

export const cgSetOffItems = [
  ['h', 'E. Set-off of current year capital losses with current year capital gains (excluding amounts included in A9 and B12 which are chargeable under DTAA)'],
  ...lossRow('i', 'Loss to be set off (fill this row only if computed figure is negative)', 'InLossSetOff'),
  ...gainRows.flatMap(([no, rec, label, cols]) => [
    ['h', `${no}. ${label}`],
    ['a', 'Capital gain of current year (fill this column only if computed figure is positive) (1)', `${E}${rec}.CurrYearIncome`],
    ...cols.map((c) => ['a', heading(c), `${E}${rec}.${c}`]),
    ['a', "Current year's capital gains remaining after set off", `${E}${rec}.CurrYrCapGain`],
  ]),
  ...lossRow('viii', 'Total loss set off (ii + iii + iv + v + vi + vii)', 'TotLossSetOff'),
  ...lossRow('ix', 'Loss remaining after set off (i − viii)', 'LossRemainSetOff'),
  ['yn', 'Do you want to edit the detail auto-populated above?', '.ScheduleCGFor23.EditAutopoulatedDetail'],
];

const F = '.ScheduleCGFor23.AccruOrRecOfCG.';
const periods = [
  ['Upto15Of6', 'Upto 15/6 (i)'],
  ['Upto15Of9', '16/6 to 15/9 (ii)'],
  ['Up16Of9To15Of12', '16/9 to 15/12 (iii)'],
  ['Up16Of12To15Of3', '16/12 to 15/3 (iv)'],
  ['Up16Of3To31Of3', '16/3 to 31/3 (v)'],
];
const accrualRows = [
  ['1', 'ShortTermUnder20Per', 'Short-term capital gains taxable at the rate of 20% (enter value from item 5vi of Schedule BFLA, if any)'],
  ['2', 'ShortTermUnder30Per', 'Short-term capital gains taxable at the rate of 30% (enter value from item 5vii of Schedule BFLA, if any)'],
  ['3', 'ShortTermUnderAppRate', 'Short-term capital gains taxable at applicable rates (enter value from item 5viii of Schedule BFLA, if any)'],
  ['4', 'ShortTermUnderDTAARate', 'Short-term capital gains taxable at DTAA rates (enter value from item 5ix of Schedule BFLA, if any)'],
  ['5', 'LongTermUnder12_5Per', 'Long-term capital gains taxable at the rate of 12.5% (enter value from item 5x of Schedule BFLA, if any)'],
  ['6', 'LongTermUnderDTAARate', 'Long-term capital gains taxable at DTAA rates (enter value from item 5xi of Schedule BFLA, if any)'],
  ['7', 'VDATrnsfGainsUnder30Per', 'Gains on transfer of virtual digital assets taxable at the rate of 30% (enter value from item C2, if any)'],
];

export const cgAccrualItems = [
  ['h', 'F. Information about accrual/receipt of capital gain'],
  ...accrualRows.flatMap(([no, rec, label]) => [
    ['h', `${no}. ${label}`],
    ...periods.map(([p, h]) => ['a', h, `${F}${rec}.DateRange.${p}`]),
  ]),
];
