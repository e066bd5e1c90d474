import { Component } from '@angular/core';

// The login: one-time password; an empty page until it is built.
@Component({ selector: 'app-enter-otp-for-login', standalone: false, template: '<section id="enter-otp-for-login"></section>' })
export class EnterOtpForLoginComponent {}
