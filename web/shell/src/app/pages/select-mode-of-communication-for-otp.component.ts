import { Component } from '@angular/core';

// The login: channel of the one-time password; an empty page until it is built.
@Component({ selector: 'app-select-mode-of-communication-for-otp', standalone: false, template: '<section id="select-mode-of-communication-for-otp"></section>' })
export class SelectModeOfCommunicationForOtpComponent {}
