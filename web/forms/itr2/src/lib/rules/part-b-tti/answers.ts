// The refund bank accounts and the foreign-assets question of Part B-TTI.
import { mergeAll, messagesOf } from 'orvane-shared/lib/form-kit/check-kit';
import { str, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { bankAccountRules } from 'orvane-shared/lib/schedules/general/bank-account-rules';
import { sayByText } from 'orvane-shared/lib/schedules/general/say';
import { FOREIGN_TEXTS } from '../../definition/messages-foreign';
import { TTI_TEXTS as T } from '../../definition/messages-tti';
import { TAXPAYER } from '../part-b-ti/ids';
import type { Reader } from './computations';
import { isNonResident, isOrdinarilyResident } from 'orvane-shared/lib/return-facts/taxpayer';

const ACCOUNTS = 'PartB_TTI.Refund.BankAccountDtls';
export const BANK = {
  flag: `${ACCOUNTS}.BankDtlsFlag`,
  indian: `${ACCOUNTS}.AddtnlBankDetails`,
  foreign: `${ACCOUNTS}.ForeignBankDetails`,
};
export const ASSETS_ABROAD = 'PartB_TTI.AssetOutIndiaFlag';

const always = () => true;

export function answerRules(ctx: FormRuleContext, r: Reader): Record<string, RuleOverrides> {
  const m = messagesOf(ctx);
  const indian = () => r.s(BANK.flag) === 'Y';
  const accounts = bankAccountRules(ctx, {
    list: BANK.indian,
    // An "Others" account nominated, or an account not answered, is told on the account's own answer.
    othersOn: 'row',
    unansweredOnRow: true,
    unknownIfsc: 'error',
    say: sayByText(ctx, { noAccount: T.addAccount, noneNominated: T.nominate, unanswered: T.nominate, othersNominated: T.othersNoRefund, unknownIfsc: T.ifsc }),
  });
  return mergeAll(accounts, {
    // Only a non-resident may answer that they have no account in India (and give one abroad).
    [BANK.flag]: { Formula: () => (isNonResident(TAXPAYER, r) ? undefined : 'Y'), isEditable: () => isNonResident(TAXPAYER, r), isMandatory: always },
    [BANK.indian]: { isAvailable: indian },
    [BANK.foreign]: { isAvailable: () => !indian() },
    // Only a resident declares assets abroad.
    [ASSETS_ABROAD]: {
      Formula: () => (isOrdinarilyResident(TAXPAYER, r) ? undefined : 'NO'),
      isEditable: () => isOrdinarilyResident(TAXPAYER, r),
      checks: (e) => (str(e.value) === 'YES' ? m.warning(e.name, FOREIGN_TEXTS.faReminder) : undefined),
    },
  });
}
