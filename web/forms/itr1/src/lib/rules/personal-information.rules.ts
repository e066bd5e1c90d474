// Rules of Personal_Information: profile, contact and addresses, nature of
// employment, filing status with the regime and the seventh proviso, the
// representative assessee and the refund bank accounts.
import { FORMULA_DELETE, type FieldElement, type RuleMap } from '../engine-api';
import { sectionFieldIds } from '../definition/itr1-definition';
import { FOREIGN_MOBILE, mobileFault, type MobileFault, type MobileRule } from 'orvane-shared/lib/schedules/general/contact';
import { refundFault } from 'orvane-shared/lib/schedules/general/bank-accounts';
import { clauseIvShort, type ClauseIvCondition } from 'orvane-shared/lib/schedules/general/seventh-proviso';

import { mergeAll } from 'orvane-shared/lib/form-kit/check-kit';
import { addressBlockRules, tidyAddresses } from './addresses';
import { buildRules, err, num, rowOf, str, warn, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';

const P = 'Personal_Information.';
const FS = `${P}FilingStatus.`;
const AD = `${P}Contact.AddressDetails.`;
const ADDR = `${AD}Address.`;
const ALT = `${AD}AlternateAddress.`;
const MOB1 = `${P}Contact.ContactDetails.Mobile_No1.`;
const MOB2 = `${P}Contact.ContactDetails.Mobile_No2.`;
const BANK = `${P}Bank_Details.BankAccountDtls.AddtnlBankDetails`;
const CL4 = `${FS}Clauseiv7provisio139iDtls`;

/** Born on or before this date: a senior citizen for AY 2026-27. */
export const SENIOR_BORN_BY = '1966-04-01';
/** Born on or after this date: a minor who must verify through a representative. */
export const MINOR_BORN_FROM = '2008-04-01';
export const YEAR_START = '2026-04-01';
/** Clause (iv)'s conditions by this form's codes. */
const CLAUSE_IV: Record<string, ClauseIvCondition> = { '1': 'taxDeductedCollected', '2': 'savingsDeposits' };
export const DUE_DATE = '2026-07-31';

export function buildPersonalInformationRules(ctx: FormRuleContext): RuleMap {
  const g = (id: string) => ctx.getData(id);
  const s = (id: string) => str(g(id));
  const sec = () => num(g(`${FS}ReturnFileSec`));
  const secIn = (...codes: number[]) => codes.includes(sec());
  const systemDate = () => str(ctx.globals.get('systemDate'));
  const profileLocked = () => ctx.globals.get('PAGAadhaarPrefilled') === true;
  const always = () => true;
  const never = () => false;

  /** A mobile number's message by how it fails: the number of the field's own text. */
  const mobileMessage = (e: FieldElement, rule: MobileRule, texts: Partial<Record<MobileFault, number>>) => {
    const fault = mobileFault(e.value, rule);
    const k = fault ? texts[fault] : undefined;
    return k ? err(e.name, k) : undefined;
  };
  const sevenY = () => s(`${FS}SeventhProvisio139`) === 'Y';
  const repY = () => s(`${FS}AsseseeRepFlg`) === 'Y';
  const dateRule = (low: number, high: number) => (e: FieldElement) => {
    const d = str(e.value);
    if (d < YEAR_START) return err(e.name, low);
    if (d > systemDate()) return err(e.name, high);
    return undefined;
  };

  const rules: Record<string, RuleOverrides> = {
    // Profile: filled from the session and the pre-fill; locked.
    [`${P}Profile`]: { isMandatory: always },
    [`${P}Profile.FirstName`]: { isEditable: never },
    [`${P}Profile.MiddleName`]: { isEditable: never },
    [`${P}Profile.SurNameOrOrgName`]: { isMandatory: always, isEditable: never },
    [`${P}Profile.PAN`]: { isMandatory: always, isEditable: never },
    [`${P}Profile.DOB`]: {
      isMandatory: always,
      isEditable: never,
      checks: (e) => (str(e.value) >= YEAR_START ? err(e.name, 1) : undefined),
    },
    [`${P}Profile.AadhaarCardNo`]: {
      isEditable: () => !profileLocked(),
      checks: (e) => (['000000000000', '111111111111'].includes(str(e.value)) ? err(e.name, 1) : undefined),
    },

    [`${P}Contact`]: {
      isMandatory: always,
      saveValidation: () => (s(`${AD}SecondaryAdd`) === '' ? err(`${P}Contact`, 1)[0] : ''),
    },
    [`${P}Contact.ContactDetails`]: { isMandatory: always },
    [`${MOB1.slice(0, -1)}`]: { isMandatory: always },
    [`${MOB1}CountryCodeMobile`]: {
      isMandatory: always,
      Formula: () => (s(`${ADDR}CountryCode`) === '91' ? 91 : undefined),
    },
    [`${MOB1}MobileNo`]: {
      isMandatory: always,
      checks: (e) => mobileMessage(e, { indian: num(g(`${MOB1}CountryCodeMobile`)) === 91, foreignRange: FOREIGN_MOBILE }, { short: 1, outOfRange: 2, leadingZero: 3 }),
    },
    [`${MOB2}CountryCodeMobileNoSec`]: {
      isMandatory: () => num(g(`${MOB2}MobileNoSec`)) > 0,
      Formula: () =>
        num(g(`${MOB2}MobileNoSec`)) > 0 && num(g(`${MOB1}CountryCodeMobile`)) === 91 ? 91 : undefined,
    },
    [`${MOB2}MobileNoSec`]: {
      // The secondary number is held to ten digits whatever its country code.
      checks: (e) => mobileMessage(e, { indian: true }, { short: 1, leadingZero: 2 }),
    },
    [`${P}Contact.ContactDetails.EmailAddress`]: { isMandatory: always },
    [`${P}Contact.AddressDetails`]: { isMandatory: always },
    [`${ADDR.slice(0, -1)}`]: { isMandatory: always },
    [`${AD}SecondaryAdd`]: { isMandatory: always },
    [`${ALT.slice(0, -1)}`]: { isMandatory: always },

    [`${P}EmployerCategory`]: { isMandatory: always },

    [`${FS.slice(0, -1)}`]: { isMandatory: always },
    [`${FS}ReturnFileSec`]: {
      isMandatory: always,
      checks: (e) => (num(e.value) === 20 ? warn(e.name, 1) : undefined),
    },
    [`${FS}ReceiptDate`]: {},
    [`${FS}ReceiptDate.ReceiptNo`]: {
      isAvailable: () => secIn(17, 18, 21),
      isMandatory: () => secIn(17, 18),
      isEditable: () => !secIn(21),
      Formula: () => (secIn(17, 18, 21) ? undefined : FORMULA_DELETE),
    },
    [`${FS}ReceiptDate.OrigRetFiledDate`]: {
      isAvailable: () => secIn(17, 18, 21),
      isMandatory: () => secIn(17, 18),
      Formula: () => (secIn(17, 18, 21) ? undefined : FORMULA_DELETE),
      checks: dateRule(1, 2),
    },
    [`${FS}ReceiptDate.NoticeNo`]: {
      isAvailable: () => secIn(13, 14, 16, 18, 20),
      isMandatory: () => secIn(13, 14, 18, 20),
      Formula: () => (secIn(13, 14, 16, 18, 20) ? undefined : FORMULA_DELETE),
    },
    [`${FS}ReceiptDate.NoticeDateUnderSec`]: {
      isAvailable: () => secIn(13, 14, 16, 18, 20),
      isMandatory: () => secIn(13, 14, 18, 20),
      Formula: () => (secIn(13, 14, 16, 18, 20) ? undefined : FORMULA_DELETE),
      checks: dateRule(1, 2),
    },
    [`${FS}ItrFilingDueDate`]: { isMandatory: always, isEditable: never, Formula: () => DUE_DATE },
    [`${FS}OptOutNewTaxRegime`]: {
      isMandatory: always,
      isEditable: () => sec() !== 12,
      Formula: () => {
        tidyAddresses(ctx);
        return sec() === 12 ? 'N' : undefined;
      },
    },
    [`${FS}SeventhProvisio139`]: {
      // Mandatory throughout, so that preparing a 139(8A) return stores its "N".
      isMandatory: always,
      isAvailable: () => sec() !== 21,
      isEditable: () => sec() !== 21,
      Formula: () => (sec() === 21 ? 'N' : undefined),
    },
    [`${FS}IncrExpAggAmt2LkTrvFrgnCntryFlg`]: { isAvailable: sevenY, isMandatory: sevenY, isEditable: never },
    [`${FS}AmtSeventhProvisio139ii`]: {
      isAvailable: () => s(`${FS}IncrExpAggAmt2LkTrvFrgnCntryFlg`) === 'Y',
      isMandatory: () => s(`${FS}IncrExpAggAmt2LkTrvFrgnCntryFlg`) === 'Y',
    },
    [`${FS}IncrExpAggAmt1LkElctrctyPrYrFlg`]: { isAvailable: sevenY, isMandatory: sevenY, isEditable: never },
    [`${FS}AmtSeventhProvisio139iii`]: {
      isAvailable: () => s(`${FS}IncrExpAggAmt1LkElctrctyPrYrFlg`) === 'Y',
      isMandatory: () => s(`${FS}IncrExpAggAmt1LkElctrctyPrYrFlg`) === 'Y',
    },
    [`${FS}Clauseiv7provisio139i`]: {
      isAvailable: sevenY,
      isMandatory: sevenY,
      isEditable: never,
      saveValidation: (e) => {
        if (str(e.value) !== 'Y') return '';
        const rows = g(CL4);
        const chosen = Array.isArray(rows) && rows.some((r) => str((r as Record<string, unknown>)?.['Clauseiv7provisio139iNature']) !== '');
        return chosen ? '' : err(e.name, 1)[0];
      },
    },
    [CL4]: {
      isAvailable: () => s(`${FS}Clauseiv7provisio139i`) === 'Y',
      isMandatory: () => s(`${FS}Clauseiv7provisio139i`) === 'Y',
    },
    [`${CL4}.Clauseiv7provisio139iNature`]: {
      isMandatory: always,
      EnumCondition: (e) => ctx.uniqueEnum(e.name),
    },
    [`${CL4}.Clauseiv7provisio139iAmount`]: {
      isMandatory: always,
      checks: (e) => {
        const row = rowOf(e.name, CL4);
        const nature = row ? s(`${row}.Clauseiv7provisio139iNature`) : '';
        const senior = s(`${P}Profile.DOB`) !== '' && s(`${P}Profile.DOB`) <= SENIOR_BORN_BY;
        const condition = CLAUSE_IV[nature];
        if (!clauseIvShort(condition, e.value, senior)) return undefined;
        return err(e.name, condition === 'taxDeductedCollected' ? 1 : 2);
      },
    },
    [`${FS}AsseseeRepFlg`]: { isMandatory: always },
    [`${FS}AssesseeRep`]: { isAvailable: repY, isMandatory: repY },
    [`${FS}AssesseeRep.RepName`]: { isAvailable: repY, isMandatory: repY },
    [`${FS}AssesseeRep.RepEmailID`]: { isAvailable: repY, isMandatory: repY },
    [`${FS}AssesseeRep.Repcontact`]: { isAvailable: repY, isMandatory: repY },
    [`${FS}AssesseeRep.Repcontact.CountryCodeRepMobileNo`]: { isAvailable: repY, isMandatory: repY },
    [`${FS}AssesseeRep.Repcontact.RepMobileNo`]: {
      isAvailable: repY,
      isMandatory: repY,
      checks: (e) => mobileMessage(e, { indian: num(g(`${FS}AssesseeRep.Repcontact.CountryCodeRepMobileNo`)) === 91 }, { short: 1, leadingZero: 2 }),
    },
    [`${FS}Dummy1_warning`]: { isEditable: never },

    [`${P}Bank_Details`]: { isMandatory: always },
    [`${P}Bank_Details.BankAccountDtls`]: { isMandatory: always },
    [BANK]: {
      isMandatory: always,
      // The list is required (at least one row): an empty one is told as none nominated.
      saveValidation: () => {
        const fault = refundFault(g(BANK));
        if (fault === 'noAccount' || fault === 'noneNominated') return err(BANK, 1)[0];
        return fault === 'othersNominated' ? err(BANK, 2)[0] : '';
      },
    },
    [`${BANK}.IFSCCode`]: {
      isMandatory: always,
      checks: (e) => (ctx.bankOfIfsc(e.value) === '' ? err(e.name, 1) : undefined),
    },
    [`${BANK}.BankName`]: {
      isMandatory: always,
      isEditable: never,
      Formula: (e) => {
        const row = rowOf(e.name, BANK);
        const bank = row ? ctx.bankOfIfsc(g(`${row}.IFSCCode`)) : '';
        return bank === '' ? undefined : bank;
      },
    },
    [`${BANK}.BankAccountNo`]: { isMandatory: always },
    [`${BANK}.AccountType`]: { isMandatory: always },
    [`${BANK}.UseForRefund`]: { isMandatory: always },
    [`${P}Bank_Details.RefundDue_Unused1`]: {
      isMandatory: always,
      isEditable: never,
      Formula: () => {
        const diff = num(g('Tax_Paid.Grp3.TotalTaxesPaid')) - num(g('Total_Tax_Liability.Total_Tax_Fee_Intrst.TotTaxPlusIntrstPay'));
        return diff > 0 ? Math.round(diff / 10) * 10 : 0;
      },
    },
  };
  return buildRules(ctx, sectionFieldIds('Personal_Information'), mergeAll(...addressBlockRules(ctx), rules));
}

