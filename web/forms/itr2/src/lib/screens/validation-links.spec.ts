// Where ITR-2's whole-return messages lead: with every field filled and
// every rule failing, each message names its page and opens a screen of the
// form (a bank account's page, or the verification page for the parts
// without one).
import { describeValidationLinks } from 'orvane-shared/lib/engine/testing/message-routes';
import { registerITR2 } from '../rules/engine-testing';
import { ITR2_SCREENS } from './itr2-screens';

describeValidationLinks('ITR2', () => registerITR2('2026-07-15'), () => ITR2_SCREENS.map((s) => s.path));
