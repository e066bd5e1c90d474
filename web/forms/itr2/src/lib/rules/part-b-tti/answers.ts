// The refund bank accounts and the foreign-assets question of Part B-TTI.
import { messagesOf, rowIndex } from 'orvane-shared/lib/form-kit/check-kit';
import { str, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { rowText } from 'orvane-shared/lib/form-kit/values';
import { FOREIGN_TEXTS } from '../../definition/messages-foreign';
import { TTI_TEXTS as T } from '../../definition/messages-tti';
import { TAXPAYER } from '../part-b-ti/ids';
import type { Reader } from './computations';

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
  const cellOf = (id: string, cell: string) => `${BANK.indian}.${rowIndex(id, BANK.indian)}.${cell}`;
  const refundFault = (id: string, value: string): string | undefined => {
    if (value === '') return T.nominate;
    return value === 'true' && r.s(cellOf(id, 'AccountType')) === 'OTH' ? T.othersNoRefund : undefined;
  };
  const onlyRes = () => r.s(TAXPAYER.residence) === 'RES';
  const nonResident = () => r.s(TAXPAYER.residence) === 'NRI';
  return {
    // Only a non-resident may answer that they have no account in India (and give one abroad).
    [BANK.flag]: { Formula: () => (nonResident() ? undefined : 'Y'), isEditable: nonResident, isMandatory: always },
    [BANK.indian]: {
      isAvailable: indian,
      saveValidation: (e) => {
        const rows = r.rows(BANK.indian);
        if (rows.length === 0) return m.saveError(e.name, T.addAccount);
        return rows.some((x) => rowText(x, 'UseForRefund') === 'true') ? '' : m.saveError(e.name, T.nominate);
      },
    },
    [BANK.foreign]: { isAvailable: () => !indian() },
    [`${BANK.indian}.IFSCCode`]: { checks: (e) => (ctx.bankOfIfsc(e.value) === '' ? m.error(e.name, T.ifsc) : undefined) },
    // The bank of a known IFSC prefix; an unknown prefix is refused above and leaves the name as typed.
    [`${BANK.indian}.BankName`]: { Formula: (e) => ctx.bankOfIfsc(r.s(cellOf(e.name, 'IFSCCode'))) || undefined },
    [`${BANK.indian}.UseForRefund`]: {
      checks: (e) => {
        const fault = refundFault(e.name, str(e.value));
        return fault ? m.error(e.name, fault) : undefined;
      },
      saveValidation: (e) => {
        const fault = refundFault(e.name, str(e.value));
        return fault ? m.saveError(e.name, fault) : '';
      },
    },
    // Only a resident declares assets abroad.
    [ASSETS_ABROAD]: {
      Formula: () => (onlyRes() ? undefined : 'NO'),
      isEditable: onlyRes,
      checks: (e) => (str(e.value) === 'YES' ? m.warning(e.name, FOREIGN_TEXTS.faReminder) : undefined),
    },
  };
}
