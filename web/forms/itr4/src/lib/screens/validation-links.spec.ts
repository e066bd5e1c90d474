// Where ITR-4's whole-return messages lead: with every field filled and
// every rule failing, each message names its page and opens a screen of the
// form (a bank account's page, or the verification page for the parts
// without one).
import { describeValidationLinks } from 'orvane-shared/lib/engine/testing/message-routes';
import { registerITR4 } from '../rules/engine-testing';
import { ITR4_SCREENS } from './itr4-screens';

describeValidationLinks('ITR4', () => registerITR4('2026-07-15'), () => ITR4_SCREENS.map((s) => s.path));
