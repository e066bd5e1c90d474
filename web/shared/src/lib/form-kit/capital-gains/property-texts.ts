// The texts of a property row's empty mandatory cells (Schedule CG's A1 and
// B1, with their buyers), by field id: both individual returns number these
// items alike and word them alike.
import { CG_ITEMS } from './ids';

const A1 = CG_ITEMS.shortProperty;
const B1 = CG_ITEMS.longProperty;
const buyers = (p: string) => `${p}.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls`;

function build(): Record<string, string> {
  const out: Record<string, string> = {
    [`${A1}.DateofPurchase`]: 'Please select the date of purchase in order to calculate the type of capital Gain',
    [`${A1}.DateofSale`]: 'Please select the date of Sale in order to calculate the type of  capital Gain',
    [`${B1}.DateofPurchase`]: 'Date of purchase/ acquisition in sl. no. B1 of LTCG is mandatory',
    [`${B1}.DateofSale`]: 'Date of sale/ transfer in sl. no. B1 of LTCG is mandatory',
  };
  for (const [p, term, at, country, pin, zip] of [
    [A1, 'Short', 'in A1f in Schedule CG', 'Please select country.', 'Please enter Pin code in A1f in Schedule CG',
      'Zip Code is compulsory, if there is no Zip Code then select No ZIP Code in schedule Part A General'],
    [B1, 'Long', 'in B1f  in schedule CG in item B1', 'Please select country', 'Please enter Pin code in B1f  in Schedule CG',
      "Zip Code is compulsory, if there is no Zip Code then select 'No ZIP Code in schedule Part A General"],
  ] as const) {
    const b = buyers(p);
    Object.assign(out, {
      [`${p}.FullConsideration`]: `Please enter Full value of consideration received/receivable in ${term} term Capital gain Schedule CG`,
      [`${p}.PropertyValuation`]: `Please enter value of property as per stamp valuation authority in ${term} term Capital gain Schedule CG`,
      [`${b}.NameOfBuyer`]: `Please enter the name of buyer ${at}`,
      [`${b}.PercentageShare`]: `Please enter percentage share ${at}`,
      [`${b}.Amount`]: `Please enter Amount ${at}`,
      [`${b}.AddressOfProperty`]: `Please enter address of the property ${at}`,
      [`${b}.StateCode`]: 'State in Sheet in schedule CG',
      [`${b}.CountryCode`]: country,
      [`${b}.PinCode`]: pin,
      [`${b}.ZipCode`]: zip,
    });
  }
  return out;
}

/** Field id -> the text of its empty value (basic slot 0). */
export const PROPERTY_EMPTY_TEXTS: Readonly<Record<string, string>> = build();

/** The buyer cells' empty-value texts in Hindi, by their English text. */
export const PROPERTY_BUYER_HINDI: Readonly<Record<string, string>> = {
  'Please select country.': 'कृपया देश चुनें।',
  'Please select country': 'कृपया देश चुनें',
  'State in Sheet in schedule CG': 'कृपया अनुसूची सीजी में राज्य चुनें',
  'Please enter Pin code in A1f in Schedule CG': 'कृपया अनुसूची सीजी के A1f में पिन कोड दर्ज करें',
  'Please enter Pin code in B1f  in Schedule CG': 'कृपया अनुसूची सीजी के B1f में पिन कोड दर्ज करें',
};
