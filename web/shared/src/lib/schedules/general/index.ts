// The general information every form holds: contact checks.
export * from './contact';
export { MOBILE_CASES, ownMessageText } from './contact-cases';
