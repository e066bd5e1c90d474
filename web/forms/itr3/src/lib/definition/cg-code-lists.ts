// Patterns and code lists of the capital-gains schedules (Schedule CG, 112A,
// 115AD and VDA) that the ITR-3 tables name as "@NAME".
import type { CodeList } from 'orvane-shared/lib/form-kit/table-format';

const codes = (text: string): CodeList => text.split(';').map((p) => p.split('=') as unknown as readonly [string, string]);
const same = (list: readonly string[]): CodeList => list.map((c) => [c, c] as const);

const IMPROVE_YEARS = Array.from({ length: 25 }, (_, i) => `${2001 + i}-${String((2 + i) % 100).padStart(2, '0')}`);

export const CG_PATTERNS: Record<string, string> = {
  ZIP: '.{1,8}',
  IFSC: '[A-Z]{4}[0][A-Z0-9]{6}',
  ISIN: 'IN[0-9A-Z]{10}|INNOTREQUIRD|INNOTAVAILAB',
  QTY_112A: '^(?:\\d{1,19}|\\d{1,15}\\.\\d{1,4})$',
  QTY_115AD: '^(?:\\d{1,14})(?:\\.\\d{1,4})?$',
  AADHAAR_NOT_01: '^(?!0{12})(?!1{12})\\d{12}$',
  CG_ACCOUNT: '(?=.*[1-9])(^(?=([^/-]*[A-Za-z1-9]))((?![A-Za-z/-]0+[A-Za-z/-]+)(?!.*\\/-)(?!.*-\\/)(?!.*--)(?!.*\\/\\/)[A-Za-z0-9/-]){0,19}\\d$)',
};

export const CG_CODE_LISTS: Record<string, CodeList> = {
  CG_YES_NO_NA: codes('Y=Yes;N=No;X=Not Applicable'),
  A1_EXEMPTION: same(['54B', '54G', '54GA']),
  B1_EXEMPTION: same(['54', '54B', '54D', '54EC', '54F', '54G', '54GA']),
  A6_EXEMPTION: same(['54G', '54GA']),
  B2_EXEMPTION: same(['54EC', '54F']),
  B9_EXEMPTION: same(['54D', '54F', '54G', '54GA']),
  IMPROVE_YEAR: same(IMPROVE_YEARS),
  MF_SECTION: [
    ['1A', '111A [for others]'],
    ['5AD1biip', '115AD(1)(b)(ii) [for Foreign Institutional Investors]'],
  ],
  PROVISO112_SECTION: [
    ['22', '(i) listed securities (other than a unit) or zero coupon bond as per Section 112(1);'],
    ['5ACA1b', '(ii) GDR of an Indian company referred in sec. 115ACA (applicable only for resident individuals)'],
  ],
  NRI_112_SECTION: [
    ['21ciii', '(i) unlisted securities as per sec. 112(1)(c)'],
    ['5AC1c', '(ii) bonds or GDR as referred in sec. 115AC'],
    ['5ADiii', '(iii) securities by FII as referred to in sec. 115AD'],
  ],
  BUY_BACK_RATE: [
    ['STL20', "Loss from buy back of 'shares taxable at 20%'"],
    ['STL30', "Loss from buy back of 'shares taxable at 30%'"],
    ['STLAR', "Loss from buy back of 'shares taxable at applicable rate'"],
  ],
  PRV_YEAR: same(['2022-23', '2023-24', '2024-25']),
  A7_SECTION: same(['54B', '54G', '54GA']),
  B10_SECTION: same(['54', '54B', '54D', '54F', '54G', '54GA', '54GB']),
  ASSET_ACQ_YEAR: codes('2023=2023-24;2024=2024-25;2025=2025-26'),
  A9_ITEM: [
    ['A1e', 'A1e - Short-term Capital Gains on Immovable property'],
    ['A2c', 'A2c - Short-term Capital Gains from Slump sale'],
    ['A3ie', 'A3ie -111A- Short-term capital gain on equity share or equity oriented MF (STT paid)'],
    ['A3iie', 'A3iie - 115AD- Short-term capital gain on equity share or equity oriented MF (STT paid)'],
    ['A4a', 'A4a - STCG on transactions covered u/s 111A for Non Residents'],
    ['A4b', 'A4b - STCG from sale of shares not covered in sl. no 4a or sale of debentures for Non Residents'],
    ['A5e', 'A5e - Short-term capital gain on sale of securities by an FII as per section 115AD'],
    ['A6g', 'A6g - STCG on assets other than at A1 or A2 or A3 or A4 or A5'],
    ['A7', 'A7 - Amount deemed to be short term capital gains'],
    ['A8a', 'A8a - Pass Through Income/ Loss in the nature of Short-Term Capital Gain, chargeable @ 20%'],
    ['A8b', 'A8b - Pass Through Income/ Loss in the nature of Short-Term Capital Gain, chargeable @ 30%'],
    ['A8c', 'A8c - Pass Through Income/ Loss in the nature of Short-Term Capital Gain, chargeable at applicable rates'],
  ],
  B12_ITEM: [
    ['B1g', 'B1g - Total LTCG on all Immovable properties'],
    ['B2e', 'B2e - LTCG from Slump sale'],
    ['B3ie', 'B3ie - 112(1) LTCG u/s 112(1) from listed securities (other than a unit) or zero coupon bonds'],
    ['B3iie_115ACA', 'B3iie - 115ACA - LTCG u/s 115ACA from GDR of an Indian company'],
    ['B4c_112A', 'B4c - 112A- LTCG from sale of equity share in a company or unit of equity oriented fund or unit of a business trust on which STT is paid'],
    ['B5c', 'B5c - LTCG on unlisted shares or listed debentures'],
    ['B6ie_112(1)(c)', 'B6ie - 112(1)(c) - LTCG u/s 112(1)(c) from unlisted securities'],
    ['B6iie_115AC', 'B6iie - 115AC - LTCG u/s 115AC from bonds or GDR'],
    ['B6iiie_115AD', 'B6iiie - 115AD - LTCG u/s 115AD from securities by FII'],
    ['B7c_115AD(1)(iii)_proviso', 'B7c  - 115AD(1)(iii) proviso - LTCG under section 112A read with section 115AD'],
    ['B8c', 'B8c - LTCG from sale of foreign exchange asset by NRI'],
    ['B9e', 'B9e - LTCG from sale of assets where B1 to B8 are not applicable'],
    ['B10', 'B10 - Amount deemed to be long-term capital gains'],
    ['B11a1', 'B11a1 - Pass Through Income/ Loss in the nature of LTCG, chargeable @ 12.5% u/s 112A'],
    ['B11a2', 'B11a2 - Pass Through Income/ Loss in the nature of LTCG, chargeable @ 12.5% other than u/s 112A'],
  ],
  SHARE_ON_OR_BEFORE: codes('BE=On or Before 31st January, 2018;AE=After 31st January, 2018'),
  SHARE_ON_OR_BEFORE_115AD: codes('BE=On or Before 31st January 2018;AE=After 31st January 2018'),
  VDA_HEAD: codes('BI=Business Income;CG=Capital Gain'),
};
