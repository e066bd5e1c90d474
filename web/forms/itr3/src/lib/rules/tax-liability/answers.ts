// Item 13 (the refund bank accounts) and item 14 (assets abroad) of Part
// B-TTI: who answers what, the bank's name from its IFSC, and their checks.
import { messagesOf, rowIndex } from 'orvane-shared/lib/form-kit/check-kit';
import { str, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { rowText } from 'orvane-shared/lib/form-kit/values';
import { TAXPAYER } from '../total-income/ids';
import type { Reader } from '../total-income/taxpayer';
import { TTI } from './ids';
import { T } from './texts';

const IN = TTI.indianBanks;
const always = () => true;

export function answerRules(ctx: FormRuleContext, r: Reader): Record<string, RuleOverrides> {
  const m = messagesOf(ctx);
  const residence = () => r.s(TAXPAYER.residence);
  const residentBanks = () => residence() === 'RES' || residence() === 'NOR';
  const indian = () => r.s(TTI.bankFlag) === 'Y';
  const typeOfRow = (cellId: string) => r.s(`${IN}.${rowIndex(cellId, IN)}.AccountType`);
  const othersForRefund = (cellId: string, value: string) => value === 'true' && typeOfRow(cellId) === 'OTH';
  return {
    // A resident's refund goes to an account in India; only a non-resident may say they have none.
    [TTI.bankFlag]: {
      Formula: () => (residentBanks() ? 'Y' : undefined),
      isEditable: () => !residentBanks(),
      isMandatory: always,
      checks: (e) => (str(e.value) === 'N' ? m.warning(e.name, T.refundAbroad) : undefined),
    },
    [IN]: {
      isAvailable: indian,
      isMandatory: indian,
      saveValidation: (e) => {
        const rows = r.rows(IN);
        if (rows.length === 0) return m.saveError(e.name, T.addAccount);
        return rows.some((x) => rowText(x, 'UseForRefund') === 'true') ? '' : m.saveError(e.name, T.nominate);
      },
    },
    [TTI.foreignBanks]: { isAvailable: () => !indian() },
    ...Object.fromEntries(['IFSCCode', 'BankName', 'BankAccountNo', 'AccountType'].map((c) => [`${IN}.${c}`, { isMandatory: always }])),
    ...Object.fromEntries(['SWIFTCode', 'BankName', 'CountryCode', 'IBAN'].map((c) => [`${TTI.foreignBanks}.${c}`, { isMandatory: always }])),
    [`${IN}.IFSCCode`]: { isMandatory: always, checks: (e) => (str(e.value) !== '' && ctx.bankOfIfsc(e.value) === '' ? m.warning(e.name, T.ifscUnknown) : undefined) },
    // The bank of a known IFSC prefix; an unknown one leaves the name as typed (the IFSC's warning says why).
    [`${IN}.BankName`]: { isMandatory: always, Formula: (e) => ctx.bankOfIfsc(r.s(`${IN}.${rowIndex(e.name, IN)}.IFSCCode`)) || undefined },
    [`${IN}.UseForRefund`]: {
      checks: (e) => (othersForRefund(e.name, str(e.value)) ? m.error(e.name, T.othersNoRefund) : undefined),
      saveValidation: (e) => (othersForRefund(e.name, str(e.value)) ? m.saveError(e.name, T.othersNoRefund) : ''),
    },
    // Only a resident declares assets abroad.
    [TTI.assetsAbroad]: {
      Formula: () => (residence() === 'RES' ? undefined : 'NO'),
      isEditable: () => residence() !== 'NRI' && residence() !== 'NOR',
      isMandatory: always,
      checks: (e) => (str(e.value) === 'YES' ? m.warning(e.name, T.faReminder) : undefined),
    },
  };
}
