// The bank block's lists and the routes of their account pages.

export const ADDTNL = 'AddtnlBankDetails';
export const FOREIGN = 'ForeignBankDetails';

export const bankListId = (name: string, list: string) => `${name}.BankAccountDtls.${list}`;

export { accountPageRoute } from '../engine/paths';

/**
 * The page the account pages hang below: the form's page named by the first part of the panel's root
 * ("PartA_GEN1" gives ".../parta_gen1"), in place of the page the panel sits on. A form whose panel sits on its
 * root's own page (ITR-1: "Personal_Information.Bank_Details" on "personal_information") keeps its page.
 */
export function accountPageBase(url: string, root: string): string {
  const path = url.split('?')[0].replace(/\/+$/, '');
  const page = root.split('.')[0].toLowerCase();
  return page ? path.replace(/[^/]*$/, page) : path;
}

/** The view dialog follows the entry's list, so each account shows its own fields whatever the flag reads. */
export const viewsForeign = (listId: string) => listId.endsWith(`.${FOREIGN}`);

/** The code an account's type reads as: an empty or missing type is "Other". */
const accountTypeCode = (code: unknown) => (code === undefined || code === null || code === '' ? 'OTH' : String(code));

/** What an account's type reads as: the form's own text of its code ("Savings Account"), an empty type as "Other". */
export function accountTypeText(types: ReadonlyMap<string | number, string> | undefined, code: unknown): string {
  const c = accountTypeCode(code);
  return types?.get(c)?.trim() || c;
}

export const flipRefund = (v: unknown) => (String(v) === 'true' ? 'false' : 'true');

/** The list without the entry at `index`. */
export const withoutEntry = <T>(list: readonly T[], index: number) => list.filter((_, i) => i !== index);

/**
 * The working value that holds the account numbers the portal reported as validated for refunds. Only the
 * portal can validate an account; nothing here fills it offline, so no account claims to be validated then.
 */
export const VALIDATED_ACCOUNTS = 'validatedBankAccounts';

/** Whether an account was validated: its number is among those the portal reported. */
export function isValidatedAccount(entry: Record<string, unknown>, validated: unknown): boolean {
  const no = String(entry['BankAccountNo'] ?? '');
  return no !== '' && Array.isArray(validated) && validated.some((v) => String(v) === no);
}
