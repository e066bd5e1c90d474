// Item 13 (the refund bank accounts) and item 14 (assets abroad) of Part
// B-TTI: who answers what, the bank's name from its IFSC, and their checks.
import { mergeAll, messagesOf } from 'orvane-shared/lib/form-kit/check-kit';
import { str, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { bankAccountRules } from 'orvane-shared/lib/schedules/general/bank-account-rules';
import { sayByText } from 'orvane-shared/lib/schedules/general/say';
import { TAXPAYER } from '../total-income/ids';
import type { Reader } from '../total-income/taxpayer';
import { TTI } from './ids';
import { T } from './texts';
import { isResident, isOrdinarilyResident, notOrdinarilyResidentCode } from 'orvane-shared/lib/return-facts/taxpayer';

const IN = TTI.indianBanks;
const always = () => true;

export function answerRules(ctx: FormRuleContext, r: Reader): Record<string, RuleOverrides> {
  const m = messagesOf(ctx);
  const residence = () => r.s(TAXPAYER.residence);
  const indian = () => r.s(TTI.bankFlag) === 'Y';
  const accounts = bankAccountRules(ctx, {
    list: IN,
    othersOn: 'row',
    // An IFSC of no known bank is only warned of: the bank's name is then typed.
    unknownIfsc: 'warning',
    required: ['IFSCCode', 'BankName', 'BankAccountNo', 'AccountType'],
    say: sayByText(ctx, { noAccount: T.addAccount, noneNominated: T.nominate, othersNominated: T.othersNoRefund, unknownIfsc: T.ifscUnknown }),
  });
  return mergeAll(accounts, {
    // A resident's refund goes to an account in India; only a non-resident may say they have none.
    [TTI.bankFlag]: {
      Formula: () => (isResident(TAXPAYER, r) ? 'Y' : undefined),
      isEditable: () => !isResident(TAXPAYER, r),
      isMandatory: always,
      checks: (e) => (str(e.value) === 'N' ? m.warning(e.name, T.refundAbroad) : undefined),
    },
    [IN]: { isAvailable: indian, isMandatory: indian },
    [TTI.foreignBanks]: { isAvailable: () => !indian() },
    ...Object.fromEntries(['SWIFTCode', 'BankName', 'CountryCode', 'IBAN'].map((c) => [`${TTI.foreignBanks}.${c}`, { isMandatory: always }])),
    // Only a resident declares assets abroad.
    [TTI.assetsAbroad]: {
      Formula: () => (isOrdinarilyResident(TAXPAYER, r) ? undefined : 'NO'),
      isEditable: () => !notOrdinarilyResidentCode(residence()),
      isMandatory: always,
      checks: (e) => (str(e.value) === 'YES' ? m.warning(e.name, T.faReminder) : undefined),
    },
  });
}
