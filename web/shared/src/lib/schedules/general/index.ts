// The general information every form holds: contact checks, the refund's bank accounts, the seventh proviso.
export * from './contact';
export * from './bank-accounts';
export * from './seventh-proviso';
export { MOBILE_CASES, ownMessageText } from './contact-cases';
